uniform sampler2D g_samSampler;
uniform vec4 g_vColor;
uniform vec2 g_vScale;
uniform vec2 g_vOffset;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

void main() {
    vec2 uv = (pictureUv - 0.5) * g_vScale + 0.5 + g_vOffset;
    fragColor = texture(g_samSampler, uv) * g_vColor * tint;
}
