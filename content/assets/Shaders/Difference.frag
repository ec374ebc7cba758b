uniform sampler2D g_samSampler;
uniform sampler2D g_samDifferenceFrame;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

void main() {
    vec4 change = texture(g_samSampler, pictureUv) - texture(g_samDifferenceFrame, pictureUv);
    fragColor = vec4(abs(change.rgb), 1.0) * tint;
}
