uniform sampler2D g_samSampler;
uniform float g_fEdgeWidth;
uniform vec4 g_vColor;
uniform vec2 g_vTexelSize;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

vec3 tap(float x, float y) {
    return texture(g_samSampler, pictureUv + vec2(x, y) * g_fEdgeWidth * g_vTexelSize).rgb;
}

// The slope of each channel, so that an outline has the colour of what it encloses.
void main() {
    vec3 falling = tap(0.5, 0.5) - tap(-0.5, -0.5);
    vec3 rising = tap(0.5, -0.5) - tap(-0.5, 0.5);
    vec3 slope = sqrt(2.0 * (falling * falling + rising * rising));
    fragColor = vec4(slope, 1.0) * g_vColor * tint;
}
