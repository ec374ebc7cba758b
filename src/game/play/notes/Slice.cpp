/*
 * Keeps one wedge's angular window and its four corner points, and runs it from live to cut to
 * filled. Enable sets the sector and lifetime and has UpdateSize work out the geometry that the
 * angle test and the drawing both read. A cut sets a flag, after which Update advances the fill
 * and Draw shows it.
 */
#include "game/play/notes/Slice.h"

#include <algorithm>
#include <array>

#include "base/Math.h"
#include "game/Constants.h"
#include "host/render/Canvas.h"

namespace lumenfold {
namespace {

/// Narrower than half a sector, so that neighbours show a gap.
constexpr double kHalfWindow = 0.045 * Math::pi;
// From the ring's centre, as shares of the drawing height.
constexpr double kInnerDistance = 0.065;
constexpr double kOuterDistance = 0.325;

}  // namespace

void Slice::Enable(int sector, double lifetime) {
    mEnabled = true;
    mActivated = false;
    mActivatedTimer = 0.0;
    mFanfare = false;
    mOrientation = sector;
    // Needs the new sector, so it follows the assignment of mOrientation.
    UpdateSize();
    mLifetime = lifetime;
}

void Slice::UpdateSize() {
    mAngle = mOrientation * Math::twoPi / kNumSectors;
    mAngleMin = mAngle - kHalfWindow;
    mAngleMax = mAngle + kHalfWindow;
    // Only sector 0 wraps: its window runs from -0.045π to 0.045π, and the start becomes 1.955π.
    // Sector 15 ends at 1.92π, short of a full turn.
    mSpecial = mAngleMin < 0.0;
    if (mSpecial) {
        mAngleMin += Math::twoPi;
    }

    const double inner = kInnerDistance * mConstants.ValidDrawHeight;
    const double outer = kOuterDistance * mConstants.ValidDrawHeight;
    mSegmentMinStart = Vec2::polar(mAngleMin, inner);
    mSegmentMinEnd = Vec2::polar(mAngleMin, outer);
    mSegmentMaxStart = Vec2::polar(mAngleMax, inner);
    mSegmentMaxEnd = Vec2::polar(mAngleMax, outer);
}

void Slice::CheckForActivation(double angle) {
    const bool pastStart = angle >= mAngleMin;
    const bool beforeEnd = angle <= mAngleMax;
    // A wrapped window has its start above its end, so no angle could pass both tests; passing
    // either one is enough there.
    if (mSpecial ? pastStart || beforeEnd : pastStart && beforeEnd) {
        Activate();
    }
}

void Slice::Activate() {
    mActivatedTimer = 0.0;
    mActivated = true;
}

void Slice::Update() {
    mLifetime -= mConstants.FrameStep;
    mEnabled = mLifetime > 0.0 || mActivated;
    mActivatedTimer = std::min(mActivatedTimer + mConstants.FrameStep * mActivatedTimerScalar, 1.0);
}

void Slice::Draw(host::Canvas& canvas) const {
    if (mActivated) {
        // The fill grows from the outer line inward.
        const Vec2 minFront = Math::lerp(mSegmentMinEnd, mSegmentMinStart, mActivatedTimer);
        // Halfway through the fill the front lies at 0.195 of the drawing height, midway between
        // 0.325 and 0.065.
        const Vec2 maxFront = Math::lerp(mSegmentMaxEnd, mSegmentMaxStart, mActivatedTimer);
        canvas.setPenColor(mConstants.Color2);
        canvas.fillFan(std::array{minFront, mSegmentMinEnd, mSegmentMaxEnd, maxFront});
    }

    canvas.setPenColor(mFanfare ? mConstants.SpecialColor : mConstants.Color1);
    canvas.drawLine(mSegmentMinStart, mSegmentMinEnd);
    canvas.drawLine(mSegmentMaxStart, mSegmentMaxEnd);
    canvas.drawLine(mSegmentMinStart, mSegmentMaxStart);
    canvas.drawLine(mSegmentMinEnd, mSegmentMaxEnd);
}

}  // namespace lumenfold
