uniform sampler2D g_samSampler;

in vec2 spriteUv;
flat in float erosion;
in vec4 bodyColor;
flat in float light;

out vec4 fragColor;

// Sprites are painted on black: white is the body, and yellow the core that burns white.
// Erosion eats a sprite away from its faintest parts, so that lines grow thin as they fade.
void main() {
    vec4 sprite = texture(g_samSampler, spriteUv);
    float body = max(sprite.r - erosion, 0.0) / (1.0 - erosion);
    float core = (sprite.r - sprite.b) * (1.0 - erosion);
    fragColor = bodyColor * body + vec4(vec3(core * light), 0.0);
}
