uniform sampler2D g_samSampler;
uniform sampler2D g_samSampler2;
uniform vec4 g_vColor1;
uniform vec2 g_vScale1;
uniform vec2 g_vOffset1;
uniform vec4 g_vColor2;
uniform vec2 g_vScale2;
uniform vec2 g_vOffset2;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

vec3 light(sampler2D picture, vec4 color, vec2 scale, vec2 offset) {
    return texture(picture, (pictureUv - 0.5) * scale + 0.5 + offset).rgb * color.rgb * color.a;
}

void main() {
    vec3 sum = light(g_samSampler, g_vColor1, g_vScale1, g_vOffset1) +
               light(g_samSampler2, g_vColor2, g_vScale2, g_vOffset2);
    fragColor = vec4(sum, 1.0) * tint;
}
