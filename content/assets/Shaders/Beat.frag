uniform sampler2D g_samSampler;
uniform float g_fBeat;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

// At the height of the pulse.
const float kSwell = 0.08;
const float kFlash = 0.6;

void main() {
    float pulse = sin(radians(180.0) * fract(g_fBeat));
    vec4 color = texture(g_samSampler, (pictureUv - 0.5) / (1.0 + kSwell * pulse) + 0.5);
    fragColor = vec4(color.rgb * (1.0 + kFlash * pulse), color.a) * tint;
}
