/*
 * Carries a note from entering through its live path to being struck, and keeps its BitLook in
 * step. Enable takes a course in pattern units and starts the entering; once that timer is spent,
 * GoLive lets Live age the note and move it towards its destination. Freeze ends the ageing, and
 * SetFanfare turns the note into a star. Sizes and world positions are derived from the constants,
 * so UpdateSize has to run again when those change; type, timers and pattern positions carry over.
 */
#include "game/play/notes/Bit.h"

#include <algorithm>

#include "base/Math.h"
#include "game/Constants.h"

namespace lumenfold {
namespace {

// Widths, as shares of the drawing height.
constexpr double kStandardWidth = 0.03;
constexpr double kHoldWidth = 0.075;
constexpr double kMenuWidth = 0.045;
/// As a share of the ring's radius, for each input that the note needs.
constexpr double kPointWidth = 0.35;

/// Patterns are laid out on a field that is half again as wide as high.
constexpr double kPatternAspect = 1.5;
/// A star takes its final colour within the half second between two patterns.
constexpr double kFanfareRate = 2.0;

}  // namespace

// The x is stretched before both axes take the same scale: {0.2, 0.3} lands at {0.3, 0.3} times
// the draw height times the scalar.
Vec2 PatternToWorld(Vec2 point, const Constants& constants) {
    return Vec2{point.x * kPatternAspect, point.y} * constants.ValidDrawHeight *
           Constants::PatternPositionScalar;
}

Bit::Bit(const Constants& constants, int id, BitLook look)
    : mConstants(constants), mId(id), mLook(look), mSize(SizeOf(kStandardWidth)) {}

BitSize Bit::SizeOf(double shareOfHeight) const {
    return BitSize::OfWidth(shareOfHeight * mConstants.ValidDrawHeight);
}

void Bit::UpdateSize() {
    const BitSize standard = SizeOf(kStandardWidth);
    if (mType == BitTypeHold) {
        mSize = SizeOf(kHoldWidth);
    } else if (mType < BitTypePoint) {
        mSize = standard;
    } else {
        // Types that sort after BitTypePoint keep the width they already have, and just the
        // outline follows the height.
        if (mType == BitTypePoint) {
            mSize = BitSize::OfWidth(kPointWidth * mConstants.GameRingRadius * mPointCount);
        }
        mSize.mOutline = standard.mOutline;
    }
    mLook.Resize(mSize);

    mStartPos = {PatternToWorld(mPercentStart, mConstants), mStartPos.z};
    mDestination = PatternToWorld(mPercentDest, mConstants);
    SetPropPositions();
}

void Bit::Enable(BitType kind, const Course& course) {
    mEnabled = true;
    mEntering = true;
    mEnterTimer = course.enterTimer;
    mEnterDuration = course.enterDuration;
    mType = kind;
    mLifetime = course.lifetime;
    mLifeDuration = course.lifetime;
    SetHoldDuration(kind == BitTypeHold ? course.enterDuration : 0.0);
    mHoldActiveFrames = 0;

    mStartPos.z = mInitialZ;
    mPercentStart = course.start;
    mPercentDest = course.destination;
    // Comes after the type, the lifetimes and the pattern positions, since it sizes and places the
    // note by them, and before mLook.Enter, which needs the new size.
    UpdateSize();
    mLook.Enter(kind, mSize);
}

void Bit::EnableForMenu(BitType kind, Vec2 start, Vec2 destination, double lifetime,
                        double enterTime) {
    Enable(kind, {.start = start,
                  .destination = destination,
                  .lifetime = lifetime,
                  .enterTimer = enterTime,
                  .enterDuration = enterTime});
    mLook.EnterMenu();
}

void Bit::EnableForPoint(const Course& course, int count) {
    // Must be set before Enable, whose UpdateSize multiplies the width by it.
    mPointCount = count;
    Enable(BitTypePoint, course);
}

void Bit::Disable() {
    mEnabled = false;
    mEntering = false;
    mLook.Hide();
}

bool Bit::Update() {
    UpdateEnteringLogic(mConstants.FrameStep);
    switch (mType) {
        case BitTypeGood:
            mLook.UpdateGoodType(mSize, mEntering);
            return Live();
        case BitTypeBad:
            mLook.UpdateBadType(mSize, mEntering);
            return Live();
        case BitTypeHold:
            mLook.UpdateHoldType(mSize, mEntering, HoldProgress());
            UpdateHoldLogic();
            return Live();
        case BitTypeFreeze:
            mLook.UpdateFreezeType(mSize);
            return false;
        case BitTypeFanFare:
            UpdateFanFareType();
            return false;
        default:
            return false;
    }
}

bool Bit::UpdatePointType() {
    if (mType == BitTypeFanFare) {
        UpdateFanFareType();
    }
    // A struck note leaves before it can age, with true, so that it does not pass for one that ran
    // out. Update answers false for the same note.
    if (IsStruck()) {
        return true;
    }
    UpdateEnteringLogic(mConstants.FrameStep);
    mLook.UpdatePointType(mSize, mEntering);
    return Live();
}

void Bit::UpdateMenu(int index, MenuDepth depth) {
    // The update uses up the mark of the last beam test.
    const bool touched = IsHeld();
    Update();
    // UpdateSize brings back the width of the type, so the menu width is set again on each pass.
    // The first item at mMenuDepthMenu keeps its own.
    if (depth != mMenuDepthMenu || index != 1) {
        mSize = SizeOf(kMenuWidth);
    }
    mLook.ShowMenuItem(mSize, {.entering = mEntering,
                               .enterLeft = mEnterTimer / mEnterDuration,
                               .touched = touched,
                               .held = HoldProgress(),
                               .isFirst = index == 1});
}

void Bit::UpdateEnteringLogic(double step) {
    if (!mEntering) {
        return;
    }
    mEnterTimer -= step;
    if (mEnterTimer <= 0.0) {
        GoLive();
    }
    // GoLive has put a spent timer to exactly 0, so the outline closes at 1 and does not run past
    // it.
    mLook.ShowEntering(1.0 - mEnterTimer / mEnterDuration);
}

void Bit::GoLive() {
    mEntering = false;
    mEnterTimer = 0.0;
    // A point note stays at the depth it entered with, behind its marks, which BitLook::Place puts
    // at 0.
    if (mType != BitTypePoint) {
        mStartPos.z = 0.0;
    }
    mLook.GoLive(mType, mPointCount);
}

void Bit::UpdateHoldLogic() {
    if (mEntering) {
        return;
    }
    const double step = mConstants.FrameStep;
    // Letting go does not reset the hold: the timer climbs back as fast as it ran down, up to the
    // full duration. A mark of 2 from GetHoldRatio counts as held for two passes.
    mHoldTimer = IsHeld() ? mHoldTimer - step : std::min(mHoldTimer + step, mHoldDuration);
    mHoldActiveFrames = std::max(mHoldActiveFrames - 1, 0);
}

void Bit::UpdateLifetime() {
    mLifetime -= mConstants.FrameStep;
    if (mLifetime <= 0.0) {
        Disable();
    }
}

void Bit::UpdateFanFareType() {
    mFanFareTimer = std::min(mFanFareTimer + kFanfareRate * mConstants.FrameStep, 1.0);
    mLook.UpdateFanFareType(mSize, mFanFareTimer);
}

bool Bit::Live() {
    if (!mEntering) {
        UpdateLifetime();
        SetPropPositions();
    }
    return mEnabled;
}

void Bit::SetPropPositions() {
    // With 1.5 of 2.0 seconds left, a quarter of the path is done. The max keeps a note that has
    // just run out at its destination.
    const double travelled = 1.0 - std::max(mLifetime / mLifeDuration, 0.0);
    mCurrentPos = {StartPos() + (mDestination - StartPos()) * travelled, mStartPos.z};
    mLook.Place(mCurrentPos, mSize, mPointCount);
}

Vec2 Bit::GetEnteringDest() const {
    // Advance can take the timer below 0 before the next pass goes live, and the point would then
    // lie beyond the destination.
    if (mEnterTimer < 0.0) {
        return mDestination;
    }
    return StartPos() + (mDestination - StartPos()) * (1.0 - mEnterTimer / mEnterDuration);
}

double Bit::GetHoldRatio(int frames) {
    mHoldActiveFrames = frames;
    return mHoldDuration > 0.0 ? mHoldTimer / mHoldDuration : 0.0;
}

double Bit::HoldProgress() const {
    return mHoldDuration > 0.0 ? 1.0 - mHoldTimer / mHoldDuration : 0.0;
}

void Bit::SetHoldDuration(double seconds) {
    mHoldDuration = seconds;
    mHoldTimer = seconds;
}

void Bit::Freeze() {
    mType = BitTypeFreeze;
    mStartPos.z = mInitialZ;
    mLook.Freeze();
    // Reads the type and the depth set above. The lifetime no longer falls for this type, so the
    // note is placed where it was struck.
    UpdateSize();
}

void Bit::SetFanfare() {
    mType = BitTypeFanFare;
    mLook.TurnToStar();
    mFanFareTimer = 0.0;
    mSize = SizeOf(kStandardWidth);
}

bool Bit::IsTarget() const {
    return mEnabled && (mType == BitTypeGood || mType == BitTypeHold || mType == BitTypePoint);
}

bool Bit::CanAdvanceQueue() const {
    return mEnabled && mEntering && mType != BitTypeFanFare && mType != BitTypeBad;
}

// With 1.0 s of entering and 2.0 s of life left, advancing by 0.4 s gives 0.6 s and 2.4 s, still
// 3.0 s in all. mLifeDuration must grow too, or the note would set out from behind its start.
void Bit::Advance(double seconds) {
    mEnterTimer -= seconds;
    mLifetime += seconds;
    mLifeDuration += seconds;
}

}  // namespace lumenfold
