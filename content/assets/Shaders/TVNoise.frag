uniform sampler2D g_samSampler;
uniform float g_fTime;
uniform vec4 g_vColor;
uniform float g_fClock;

in vec2 pictureUv;

out vec4 fragColor;

const float kFieldsPerSecond = 30.0;
const float kLines = 180.0;
// The most that a line slips sideways, as a share of the width.
const float kSlip = 0.012;
const float kSnow = 0.3;
const float kRollsPerSecond = 0.25;

// From 0 to 1, with no likeness between neighbouring cells or fields.
float noise(vec2 cell, float field) {
    uint bits = uint(cell.x) + 4099u * uint(cell.y) + 15485863u * uint(field);
    for (int pass = 0; pass < 3; ++pass) {
        bits = (bits ^ (bits >> 15u)) * 2654435761u;
    }
    return float(bits >> 16u) / 65535.0;
}

void main() {
    float time = abs(g_fTime + g_fClock);
    float field = time * kFieldsPerSecond;
    vec2 cell = pictureUv * vec2(2.0 * kLines, kLines);
    // A band of bad reception rolls down the screen.
    float band = smoothstep(0.85, 1.0, fract(pictureUv.y - time * kRollsPerSecond));
    float slip = (noise(vec2(0.0, cell.y), field) - 0.5) * kSlip * (0.5 + 3.0 * band);
    vec4 color = texture(g_samSampler, pictureUv + vec2(slip, 0.0));
    float snow = kSnow * noise(cell, field) * (0.6 + band);
    float scanLine = 0.7 + 0.3 * sin(radians(360.0) * cell.y);
    fragColor = vec4((color.rgb + snow) * scanLine, color.a) * g_vColor;
}
