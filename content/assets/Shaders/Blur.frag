uniform sampler2D g_samSampler;
uniform float g_fBlurWidth;
uniform vec2 g_vTexelSize;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

const int kTaps = 8;
const float kGoldenAngle = 2.39996323;

// Opposite pairs of taps lie on a spiral that fills a disc evenly, which shows no grid.
void main() {
    vec2 radius = g_fBlurWidth * vec2(1.0, g_vTexelSize.y / g_vTexelSize.x);
    vec4 sum = vec4(0.0);
    for (int tap = 0; tap < kTaps; tap += 2) {
        float angle = kGoldenAngle * float(tap / 2);
        vec2 offset = vec2(cos(angle), sin(angle)) * sqrt(float(tap + 1) / float(kTaps)) * radius;
        sum += texture(g_samSampler, pictureUv + offset) + texture(g_samSampler, pictureUv - offset);
    }
    fragColor = sum / float(kTaps) * tint;
}
