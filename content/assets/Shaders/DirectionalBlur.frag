uniform sampler2D g_samSampler;
uniform vec2 g_vBlurDirection;
uniform vec4 g_vColor;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

const int kTapsPerSide = 7;

void main() {
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int tap = -kTapsPerSide; tap <= kTapsPerSide; ++tap) {
        float along = float(tap) / float(kTapsPerSide + 1);
        float weight = 1.0 - abs(along);
        sum += weight * texture(g_samSampler, pictureUv + along * g_vBlurDirection);
        weights += weight;
    }
    fragColor = sum / weights * g_vColor * tint;
}
