uniform sampler2D g_samSampler;
uniform float g_fTime;
uniform vec4 g_vColor;
uniform float g_fClock;
uniform vec2 g_vTexelSize;

in vec2 pictureUv;

out vec4 fragColor;

// Lengths are in heights of the picture.
const float kWavelength = 0.2;
const float kPush = 0.025;
const float kWavesPerSecond = 1.5;
const vec3 kCrestGlow = vec3(0.03, 0.09, 0.16);

void main() {
    vec2 aspect = vec2(g_vTexelSize.y / g_vTexelSize.x, 1.0);
    vec2 fromCenter = (pictureUv - 0.5) * aspect;
    float radius = length(fromCenter);
    float phase = radians(360.0) * (radius / kWavelength - (g_fTime + g_fClock) * kWavesPerSecond);
    vec2 push = fromCenter / max(radius, kWavelength) * kPush * sin(phase);
    vec4 color = texture(g_samSampler, pictureUv + push / aspect);
    float crest = pow(max(0.5 + 0.5 * cos(phase), 0.0), 3.0);
    fragColor = vec4((color.rgb + kCrestGlow) * crest, color.a) * g_vColor;
}
