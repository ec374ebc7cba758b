uniform sampler2D g_samSampler;
uniform sampler2D g_samAccum;
uniform vec2 g_vScale;
uniform vec2 g_vOffset;
uniform sampler2D g_samFlow;
uniform float g_fFlowIntensity;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

// Fading by a factor alone would be rounded away in 8 bits, and leave stains for good.
const float kLeastFade = 1.0 / 255.0;

// The result is opaque, so that it replaces the frame before when it is drawn back.
void main() {
    vec2 from = (pictureUv - 0.5) * g_vScale + 0.5 + g_vOffset;
#ifdef FLOW
    from += (texture(g_samFlow, pictureUv).rg - 0.5) * g_fFlowIntensity;
#endif
    vec3 trail = texture(g_samAccum, from).rgb * tint.rgb - kLeastFade;
    fragColor = vec4(max(texture(g_samSampler, pictureUv).rgb, trail), 1.0);
}
