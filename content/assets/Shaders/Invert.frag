uniform sampler2D g_samSampler;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

void main() {
    vec4 color = texture(g_samSampler, pictureUv);
    fragColor = vec4(max(color.a - color.rgb, 0.0), color.a) * tint;
}
