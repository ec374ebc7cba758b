#include "native/shapes/ShapeDeck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numbers>

#include "base/Math.h"
#include "native/shapes/ShapePainter.h"
#include "native/shapes/ShapeProp.h"

namespace lumenfold::native {
namespace {

using enum DrawMode;

/// An arc that lacks only a rounding error of a full turn is closed, and so has no seam.
constexpr double kFullTurnTolerance = 1e-4;
/// Half the thickness of a cross' bar, for each unit by which the radii differ.
constexpr double kBarWeight = 0.75;
/// The most that this may be of the outer radius if the bars are to stay apart.
constexpr double kHeaviestBar = 0.3;
/// How much of the way from the inner radius back to a straight side a caved-in side keeps. Without
/// any, a small figure would be four hairs.
constexpr double kSlack = 0.3;
/// Half the base of an hourglass' triangle, and its distance from the centre, in outer radii.
constexpr Vec2 kHourglassCorner{0.45, 0.7};

struct Radii {
    double inner;
    double outer;
};

void paintArc(const ShapePainter& painter, Radii radii, int sides, double start, double sweep) {
    if (!(sweep > 0.0)) {
        return;
    }
    const bool closed = sweep > Math::twoPi - kFullTurnTolerance;
    const int segments = sides >= Shape::kRoundSides ? painter.roundSegments(radii.outer, sweep)
                                                     : std::max(sides, closed ? 3 : 1);
    painter.band({radii.inner, radii.outer, start, closed ? Math::twoPi : sweep, segments});
}

/// Tips on the outer radius, the first at `firstTip`, and notches halfway between them.
template <std::size_t Tips>
void paintSpikes(const ShapePainter& painter, Radii radii, double firstTip) {
    std::array<Vec2, Tips * 2> outline;
    for (std::size_t corner = 0; corner < outline.size(); ++corner) {
        outline[corner] = Vec2::polar(firstTip + Math::pi * static_cast<double>(corner) / Tips,
                                      corner % 2 == 0 ? radii.outer : radii.inner);
    }
    painter.polygon(outline);
}

void paintInvertedQuad(const ShapePainter& painter, Radii radii) {
    const double straightSide = radii.outer / std::numbers::sqrt2;
    const double notch = Math::lerp(std::min(radii.inner, straightSide), straightSide, kSlack);
    paintSpikes<4>(painter, {notch, radii.outer}, Math::quarterPi);
}

void paintCross(const ShapePainter& painter, Radii radii) {
    const double half =
        std::min((radii.outer - radii.inner) * kBarWeight, radii.outer * kHeaviestBar);
    std::array<Vec2, 12> outline;
    for (std::size_t arm = 0; arm < 4; ++arm) {
        const Vec2 along = Vec2::polar(Math::quarterPi + Math::halfPi * static_cast<double>(arm));
        const Vec2 across = Vec2{-along.y, along.x} * half;
        outline[arm * 3] = along * radii.outer - across;
        outline[arm * 3 + 1] = along * radii.outer + across;
        outline[arm * 3 + 2] = along * half + across;
    }
    painter.polygon(outline);
}

void paintHourglass(const ShapePainter& painter, Radii radii) {
    for (const double side : {1.0, -1.0}) {
        const Vec2 tip{0.0, kHourglassCorner.y * radii.inner * side};
        const Vec2 corner = kHourglassCorner * (radii.outer * side);
        const std::array outline{tip, corner, Vec2{-corner.x, corner.y}};
        painter.polygon(outline, {0.0, (tip.y + 2.0 * corner.y) / 3.0});
    }
}

void paint(host::Canvas& canvas, const Shape& shape) {
    const Radii radii{std::min(shape.innerRadius, shape.outerRadius),
                      std::max(shape.innerRadius, shape.outerRadius)};
    if (!shape.visible || shape.color.a <= 0.0 || !(radii.inner < radii.outer)) {
        return;
    }
    const ShapePainter painter(canvas, shape.position, shape.rotation, shape.color);
    switch (shape.mode) {
        case DrawModeCircle:
            paintArc(painter, radii, shape.sides, 0.0, Math::twoPi);
            break;
        case DrawModeArc:
            paintArc(painter, radii, shape.sides, shape.arcStart, shape.arcEnd - shape.arcStart);
            break;
        case DrawModeX:
            paintCross(painter, radii);
            break;
        case DrawModeInvertedQuad:
            paintInvertedQuad(painter, radii);
            break;
        case DrawModeDoubleTriangle:
            paintHourglass(painter, radii);
            break;
        case DrawModeStar:
            paintSpikes<5>(painter, radii, -Math::halfPi);
            break;
        case DrawModeDiamond:
            paintArc(painter, radii, 4, 0.0, Math::twoPi);
            break;
    }
}

}  // namespace

void ShapeDeck::draw(host::Canvas& canvas, const host::Prop& prop) const {
    if (const auto* batch = dynamic_cast<const ShapeProp*>(&prop)) {
        for (const Shape& shape : batch->shapes()) {
            paint(canvas, shape);
        }
    }
}

}  // namespace lumenfold::native
