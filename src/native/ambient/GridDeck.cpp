#include "native/ambient/GridDeck.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"

namespace lumenfold::native {
namespace {

/// The longest step in which the springs stay stable, and the one that the damping is given for.
constexpr double kStepTime = 1.0 / 30.0;
/// The pull toward rest for each unit of stiffness and depth.
constexpr double kRestPull = 9.0;
/// The pull of the neighbours. Ripples travel its square root in cells a second.
constexpr double kTension = 90.0;
/// Added to the damping, so that even the loosest grid calms down within a few seconds.
constexpr double kAirDrag = 0.045;
/// In cells.
constexpr double kImpressionReach = 2.75;
/// Depth alone hardly shows near the middle of the screen, so points also slide down the slopes.
constexpr double kSlide = 0.35;
/// In cells: the depth at which a point is half excited.
constexpr double kExcitingDepth = 0.15;
/// The width that a fully excited point gains, in cells.
constexpr double kSwelling = 0.08;

}  // namespace

void GridDeck::SetDimensions(double columns, double rows, double spacing) {
    mLattice = Lattice::covering(columns, rows, spacing);
    mSprings.assign(mLattice.size(), {});
}

void GridDeck::AddImpression(Vec2 place, double depth) {
    const double reach = kImpressionReach * mLattice.spacing;
    for (std::size_t point = 0; point < mSprings.size(); ++point) {
        const double distance = Math::distance2D(mLattice.position(point), place);
        const double pressed = depth * impressionFalloff(distance, reach);
        if (pressed > std::max(mSprings[point].depth, 0.0)) {
            mSprings[point] = {.depth = pressed, .speed = 0.0};
        }
    }
}

void GridDeck::Update(double seconds) {
    const int steps = static_cast<int>(std::ceil(seconds / kStepTime));
    for (int each = 0; each < steps; ++each) {
        step(seconds / steps);
    }
}

void GridDeck::draw(host::Canvas& canvas, const host::Prop& /*prop*/) const {
    mBrush.draw(canvas, mColor, mSprings.size(), [this](std::size_t point) {
        const double depth = mSprings[point].depth;
        const Neighbours around = depthsAround(point);
        const Vec2 slope{around.right - around.left, around.below - around.above};
        const double excitement =
            std::abs(depth) / (std::abs(depth) + kExcitingDepth * mLattice.spacing);
        return DotBrush::Dot{.position = {mLattice.position(point) + slope * kSlide, -depth},
                             .width = mPointWidth + excitement * kSwelling * mLattice.spacing,
                             .excitement = excitement,
                             .opacity = mLattice.rimFade(point)};
    });
}

GridDeck::Neighbours GridDeck::depthsAround(std::size_t point) const {
    // The frame round the lattice stays at rest.
    const auto columns = static_cast<std::size_t>(mLattice.columns);
    const std::size_t column = point % columns;
    return {.left = column > 0 ? depthAt(point - 1) : 0.0,
            .right = column + 1 < columns ? depthAt(point + 1) : 0.0,
            .above = point >= columns ? depthAt(point - columns) : 0.0,
            .below = point + columns < mSprings.size() ? depthAt(point + columns) : 0.0};
}

void GridDeck::step(double seconds) {
    const double kept = std::pow(Math::pinPct(1.0 - mSpringDampen - kAirDrag), seconds / kStepTime);
    for (std::size_t point = 0; point < mSprings.size(); ++point) {
        Spring& spring = mSprings[point];
        const auto [left, right, above, below] = depthsAround(point);
        const double pull = kTension * (left + right + above + below - 4.0 * spring.depth) -
                            kRestPull * mSpringK * spring.depth;
        spring.speed = (spring.speed + pull * seconds) * kept;
    }
    for (Spring& spring : mSprings) {
        spring.depth += spring.speed * seconds;
        // Left alone, a spring would sink into denormal numbers, which are slow to compute with.
        if (std::abs(spring.depth) + std::abs(spring.speed) < 1e-9) {
            spring = {};
        }
    }
}

}  // namespace lumenfold::native
