#include "native/ambient/WindDeck.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Math.h"
#include "host/render/Camera.h"
#include "host/render/Canvas.h"
#include "native/shapes/ShapePainter.h"

namespace lumenfold::native {
namespace {

/// How far a point flies: from the ring to beyond the screen's edge when it heads for the camera.
constexpr double kRange = 520.0;
constexpr double kLongestLife = 4.0;
/// Speeds differ by this share either way, so that points released together part.
constexpr double kSpeedVariance = 0.25;
/// The share of its life in which a point swells to its width.
constexpr double kSwellTime = 0.12;
/// The seconds of its way that a point's tail covers. Tails that meet from one frame to the next
/// keep a fast point from looking like a row of dots.
constexpr double kTailTime = 0.16;
/// In pixels. A point that would be thinner fades instead, since a hair of a tail would not show.
constexpr double kThinnestRadius = 1.0;
/// Wider points are ever more transparent, so that they never hide the ring or the score.
constexpr double kWidestSolidPoint = 30.0;
constexpr double kThinningPower = 1.4;
constexpr double kFaintestAlpha = 0.02;

void advance(WindDeck::Point& point, double seconds) {
    point.position += point.velocity * seconds;
    point.age += seconds / point.lifetime;
}

/// Near 1 for most of a point's life, which it spends beside the ring.
double strengthAt(double age) {
    return 1.0 - age * age * age * age;
}

double sizeAt(double age) {
    const double young = 1.0 - std::min(age / kSwellTime, 1.0);
    return (1.0 - young * young) * strengthAt(age);
}

/// Where a point was a moment ago, seen from `eye` and relative to it in its own plane.
Vec2 tailOf(const WindDeck::Point& point, const std::optional<Vec3>& eye) {
    const Vec3 way = point.velocity * std::min(kTailTime, point.age * point.lifetime);
    const Vec3 before = point.position - way;
    if (!eye || before.z >= eye->z) {
        return -way.xy();
    }
    const double nearness = (eye->z - point.position.z) / (eye->z - before.z);
    return Math::lerp(eye->xy(), before.xy(), nearness) - point.position.xy();
}

}  // namespace

void WindDeck::SetNumPoints(int count) {
    mNumPoints = static_cast<std::size_t>(std::max(count, 0));
    mPoints.resize(std::min(mPoints.size(), mNumPoints));
    mPoints.reserve(mNumPoints);
}

void WindDeck::SetDirection(double x, double y, double z, double speed, double spread) {
    mDirection = {.heading = {x, y, z}, .speed = speed, .spread = spread};
}

void WindDeck::Update(double seconds) {
    for (Point& point : mPoints) {
        advance(point, seconds);
    }
    std::erase_if(mPoints, [](const Point& point) { return point.age >= 1.0; });

    const double lifetime = kRange / std::max(mDirection.speed, kRange / kLongestLife);
    // Running out of points would make the wind come in gusts.
    const double rate = Math::pin(mFrequency, 0.0, static_cast<double>(mNumPoints) / lifetime);
    for (mPointsDue += rate * seconds; mPointsDue >= 1.0; mPointsDue -= 1.0) {
        Point point = newPoint(lifetime);
        // It fell due within the step, and has flown since.
        advance(point, (mPointsDue - 1.0) / rate);
        if (mPoints.size() < mNumPoints && point.age < 1.0) {
            mPoints.push_back(point);
        }
    }
}

void WindDeck::draw(host::Canvas& canvas, const host::Prop& /*prop*/) const {
    std::optional<Vec3> eye;
    if (canvas.camera() != nullptr) {
        eye = canvas.model().inverse().transformPoint(canvas.camera()->worldLocation());
    }
    const double fieldPixel = canvas.pixelSize({});
    const double alpha =
        mColor.a *
        std::pow(kWidestSolidPoint / std::max(mPointWidth, kWidestSolidPoint), kThinningPower);
    for (const Point& point : mPoints) {
        if (eye && point.position.z >= eye->z) {
            continue;
        }
        const double pixel = canvas.pixelSize(point.position);
        const double radius =
            0.5 * mPointWidth * sizeAt(point.age) * std::min(pixel / fieldPixel, 1.0);
        const double fade = strengthAt(point.age) * std::min(2.0 * radius / pixel, 1.0);
        const Color color = mColor.withAlpha(alpha * fade);
        if (color.a > kFaintestAlpha) {
            ShapePainter(canvas, point.position, {}, color)
                .drop(std::max(radius, kThinnestRadius * pixel), tailOf(point, eye));
        }
    }
}

WindDeck::Point WindDeck::newPoint(double lifetime) {
    const auto within = [this](Vec3 low, Vec3 high) {
        return Vec3{Math::randomFloat(mRandom, low.x, high.x),
                    Math::randomFloat(mRandom, low.y, high.y),
                    Math::randomFloat(mRandom, low.z, high.z)};
    };
    const Vec3 position = within(mBox.min, mBox.max);
    const Vec3 aside = Math::normalize3D(within({-1.0, -1.0, -1.0}, {1.0, 1.0, 1.0}));
    const Vec3 stray = aside * (mDirection.spread * mRandom.next());
    const Vec3 heading = Math::normalize3D(Math::normalize3D(mDirection.heading) + stray);
    const double pace = 1.0 + Math::randomFloat(mRandom, -kSpeedVariance, kSpeedVariance);
    return {.position = position,
            .velocity = heading * (mDirection.speed * pace),
            .lifetime = lifetime};
}

}  // namespace lumenfold::native
