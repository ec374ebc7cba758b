uniform sampler2D g_samSampler;
uniform vec4 g_vColor;
uniform vec2 g_vScale;
uniform vec2 g_vOffset;
uniform float g_fUnmultiply;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

// The nearest that straight alpha comes to a premultiplied colour. Added light has no alpha of its
// own, so it is given as much as it is bright.
vec4 unmultiplied(vec4 color) {
    float alpha = max(max(color.r, color.g), max(color.b, color.a));
    return alpha > 0.0 ? vec4(color.rgb / alpha, alpha) : color;
}

void main() {
    vec4 color = texture(g_samSampler, (pictureUv - 0.5) * g_vScale + 0.5 + g_vOffset);
    fragColor = mix(color, unmultiplied(color), g_fUnmultiply) * g_vColor * tint;
}
