// The vertices arrive in world space, already tinted by their prop.
uniform mat4 g_mViewProjection;
uniform vec4 g_vMaterialColor;

in vec4 position;
in vec2 uv;
in vec4 color;

out vec2 pictureUv;
out vec4 tint;

void main() {
    pictureUv = uv;
    tint = color * g_vMaterialColor;
    gl_Position = g_mViewProjection * position;
}
