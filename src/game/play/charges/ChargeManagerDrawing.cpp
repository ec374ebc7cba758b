#include "base/Math.h"
#include "game/Constants.h"
#include "game/play/charges/ChargeManager.h"
#include "host/render/Canvas.h"
#include "native/bridge/CVZel.h"

namespace lumenfold {
namespace {

constexpr double kHalfBeamWidth = 6.0;
/// A little more than half, so that the two halves meet without a seam.
constexpr double kHalfBeamShare = 0.505;
/// Of the beam as it breaks.
constexpr double kFadedWidth = 2.0;
constexpr Color kDebugColor{1.0, 0.0, 0.0};

/// Where that end of the beam is drawn as having been, `age` passes ago and counted from 1.
Vec2 GhostEnd(const Charge& charge, std::size_t age) {
    return charge.IsThrown() ? charge.PrevThrowPositions()[age - 1] : charge.Pos();
}

}  // namespace

void ChargeManager::DrawBeamDisabled(host::Canvas& canvas) const {
    canvas.setPenWidth(kHalfBeamWidth);
    canvas.setPenColor(mConstants.Color1.withAlpha(1.0));
    const std::array<Vec2, mNumCharges> ends = HalfBeamEnds(kHalfBeamShare);
    canvas.drawLine(mCharges[0].Pos(), ends[0]);
    canvas.drawLine(mCharges[1].Pos(), ends[1]);
}

void ChargeManager::DrawBeam(host::Canvas& canvas) const {
    if (mBeamHidden) {
        return;
    }
    if (!mBeamEnabled) {
        DrawBeamDisabled(canvas);
        return;
    }

    const double strength = GetBeamActiveRatio();
    const Color color = Math::lerp(mConstants.Color1, mConstants.SpecialColor, mBeamFlashTimer);
    canvas.setPenWidth(Math::lerp(kFadedWidth, mConstants.BasePenWidth, strength));
    if (!AreAnyChargesThrown()) {
        canvas.setPenColor(color.withAlpha(strength));
        canvas.drawLine(mCharges[0].Pos(), mCharges[1].Pos());
        return;
    }
    // The oldest ghost comes first, and is wholly of the background's colour.
    for (std::size_t age = Charge::mNumThrowPositions; age >= 1; --age) {
        const double faded = static_cast<double>(age) / Charge::mNumThrowPositions;
        canvas.setPenColor(Math::lerp(color, mConstants.BGColor, faded).withAlpha(1.0));
        canvas.drawLine(GhostEnd(mCharges[0], age), GhostEnd(mCharges[1], age));
    }
}

void ChargeManager::DebugDrawBeam(host::Canvas& canvas) const {
    canvas.setPenColor(kDebugColor);
    for (int i = 0; i < native::CVZel::kNumDebugLines; ++i) {
        const native::Segment line = mZel.DebugGetLine(i);
        canvas.drawLine(line.a, line.b);
    }
}

}  // namespace lumenfold
