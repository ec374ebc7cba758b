uniform mat4 g_mViewProjection;

in vec4 position;
in vec2 uv;
in vec4 color;

out vec2 spriteUv;
flat out float erosion;
out vec4 bodyColor;
flat out float light;

// The particle's user value arrives in u, as whole strides.
const float kUserStride = 4.0;
const float kUserSteps = 63.0;
// Short of 1, which would leave nothing to divide by.
const float kMostErosion = 0.98;

void main() {
    float steps = round((uv.x - 0.5) / kUserStride);
    spriteUv = vec2(uv.x - steps * kUserStride, uv.y);
    erosion = kMostErosion * steps / kUserSteps;
    bodyColor = color;
    // What a premultiplied colour has beyond its alpha is light that it adds.
    light = max(max(max(color.r, color.g), color.b) - color.a, 0.0);
    gl_Position = g_mViewProjection * position;
}
