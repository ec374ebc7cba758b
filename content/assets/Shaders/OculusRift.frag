uniform sampler2D g_samSampler;
uniform vec2 LensCenter;
uniform vec2 ScreenCenter;
uniform vec2 Scale;
uniform vec2 ScaleIn;
uniform vec4 HmdWarpParam;

in vec2 pictureUv;
in vec4 tint;

out vec4 fragColor;

// Each eye has half the width of the picture.
const vec2 kHalfEyeSize = vec2(0.25, 0.5);

// The four parameters weigh the even powers of the distance from the lens's axis.
void main() {
    vec2 fromAxis = (pictureUv - LensCenter) * ScaleIn;
    float square = dot(fromAxis, fromAxis);
    vec4 powers = vec4(1.0, square, square * square, square * square * square);
    vec2 from = LensCenter + fromAxis * dot(HmdWarpParam, powers) * Scale;
    bool isInView = all(lessThanEqual(abs(from - ScreenCenter), kHalfEyeSize));
    fragColor = isInView ? texture(g_samSampler, from) * tint : vec4(0.0, 0.0, 0.0, 1.0);
}
