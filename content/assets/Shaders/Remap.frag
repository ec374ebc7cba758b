uniform sampler2D g_samSampler;
uniform sampler2D g_samGradient;
uniform float g_fScrollRate;
uniform float g_fClock;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

// Below this brightness the colour fades out, so that black stays black as the gradient scrolls.
const float kToe = 0.05;

void main() {
    vec4 color = texture(g_samSampler, pictureUv);
    float brightness = max(max(color.r, color.g), color.b);
    // The gradients repeat, and have no smaller levels to choose from.
    vec2 place = vec2(brightness + fract(g_fScrollRate * g_fClock), 0.5);
    vec3 mapped = textureLod(g_samGradient, place, 0.0).rgb * smoothstep(0.0, kToe, brightness);
    fragColor = vec4(mapped, color.a) * tint;
}
