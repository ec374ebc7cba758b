uniform sampler2D g_samSampler;
uniform float g_fBlurWidth;
uniform vec4 g_vColor;
uniform vec2 g_vTexelSize;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

const int kTapsPerArm = 6;

void main() {
    vec2 stride = g_fBlurWidth * vec2(1.0, g_vTexelSize.y / g_vTexelSize.x);
    vec4 sum = texture(g_samSampler, pictureUv);
    float weights = 1.0;
    for (int tap = 1; tap <= kTapsPerArm; ++tap) {
        vec3 offset = vec3(stride * float(tap), 0.0);
        float weight = 1.0 - float(tap) / float(kTapsPerArm + 1);
        sum += weight * (texture(g_samSampler, pictureUv + offset.xz) +
                         texture(g_samSampler, pictureUv - offset.xz) +
                         texture(g_samSampler, pictureUv + offset.zy) +
                         texture(g_samSampler, pictureUv - offset.zy));
        weights += 4.0 * weight;
    }
    fragColor = sum / weights * g_vColor * tint;
}
