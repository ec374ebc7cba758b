uniform sampler2D g_samSampler;

in vec2 pictureUv;

out vec4 fragColor;

void main() {
    fragColor = texture(g_samSampler, pictureUv);
}
