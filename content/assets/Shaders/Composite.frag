uniform sampler2D g_samSampler;
uniform sampler2D g_samSampler2;
uniform sampler2D g_samSampler3;
uniform sampler2D g_samSampler4;
uniform sampler2D g_samSampler5;
uniform sampler2D g_samAccum;
uniform vec4 g_vColor;
uniform vec4 g_vColor2;
uniform vec4 g_vColor3;
uniform vec4 g_vColor4;
uniform vec2 g_vScale;
uniform vec2 g_vScale2;
uniform float g_fBlurWidth;
uniform float g_fBackgroundStrength;
uniform vec2 g_vTexelSize;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

const float kGrainTiles = 4.0;
const float kGrainDepth = 0.5;
const float kTrailStrength = 0.6;

vec3 light(sampler2D picture, vec2 uv, vec4 color) {
    return texture(picture, uv).rgb * color.rgb * color.a;
}

vec2 scaled(vec2 scale) {
    return (pictureUv - 0.5) * scale + 0.5;
}

// Light that adds up toward white without ever clipping.
vec3 screen(vec3 below, vec3 above) {
    return below + above - below * above;
}

// The first input is the background, and each further one shines on it.
void main() {
#ifdef FRINGE
    // The second input is spread to four sides, each in one of the colours.
    vec3 spread = vec3(g_fBlurWidth * g_vTexelSize, 0.0);
    vec3 color = light(g_samSampler, pictureUv, vec4(1.0));
    color = screen(color, 0.25 * (light(g_samSampler2, pictureUv + spread.xz, g_vColor) +
                                  light(g_samSampler2, pictureUv - spread.xz, g_vColor2) +
                                  light(g_samSampler2, pictureUv + spread.zy, g_vColor3) +
                                  light(g_samSampler2, pictureUv - spread.zy, g_vColor4)));
#else
    vec3 color = light(g_samSampler, pictureUv, g_vColor) * g_fBackgroundStrength;
    color = screen(color, light(g_samSampler2, scaled(g_vScale), g_vColor2));
#endif
#ifdef TRAILS
    color = screen(color, light(g_samAccum, pictureUv, vec4(1.0)) * kTrailStrength);
#endif
#ifdef THIRD
    color = screen(color, light(g_samSampler3, scaled(g_vScale2), g_vColor3));
#endif
#ifdef FOURTH
    color = screen(color, light(g_samSampler4, pictureUv, g_vColor4));
#endif
#ifdef GRAIN
    color *= 1.0 + kGrainDepth * (texture(g_samSampler5, pictureUv * kGrainTiles).r - 0.5);
#endif
    fragColor = vec4(color, 1.0) * tint;
}
