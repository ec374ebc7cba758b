uniform sampler2D g_samSampler;
uniform vec2 g_vTexCoordOffset;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

// Below this difference in brightness there is no edge to smooth.
const float kLeastContrast = 0.05;
// How far the smoothing reaches along an edge, in texels.
const float kReach = 1.5;

vec4 tap(vec2 texels) {
    return texture(g_samSampler, pictureUv + texels * g_vTexCoordOffset);
}

float brightness(vec2 texels) {
    return dot(tap(texels).rgb, vec3(0.299, 0.587, 0.114));
}

// Averaging along an edge wears its steps down, and leaves a straight edge as sharp as it was.
void main() {
    vec4 corners = vec4(brightness(vec2(-0.5, -0.5)), brightness(vec2(0.5, -0.5)),
                        brightness(vec2(-0.5, 0.5)), brightness(vec2(0.5, 0.5)));
    vec2 slope = vec2(dot(corners, vec4(-1, 1, -1, 1)), dot(corners, vec4(-1, -1, 1, 1)));
    vec4 color = tap(vec2(0.0));
    if (length(slope) > kLeastContrast) {
        vec2 along = normalize(vec2(-slope.y, slope.x)) * kReach;
        color = (color + tap(along * 0.5) + tap(-along * 0.5) + tap(along) + tap(-along)) / 5.0;
    }
    fragColor = color * tint;
}
