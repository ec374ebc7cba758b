uniform sampler2D g_samSampler;
uniform vec2 g_vTexCoordOffset;
uniform float g_fWarpIntensity;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

void main() {
    vec2 fromCenter = pictureUv - 0.5;
    vec2 size = 1.0 / g_vTexCoordOffset;
    // From 0 in the centre to 1 in the corners, which stay in place.
    float reach = 2.0 * length(fromCenter * size) / length(size);
    float shrink = 1.0 - g_fWarpIntensity * (1.0 - reach * reach);
    fragColor = texture(g_samSampler, 0.5 + fromCenter * shrink) * tint;
}
