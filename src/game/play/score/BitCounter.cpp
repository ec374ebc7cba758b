/*
 * Turns the hit count from the score rules into pairs of marks that close in from both ends of the
 * layout's strip. `Init` only keeps the deck and the layer, and the first `ShowMarks` inserts the
 * props. `Update` lets the flash decay and moves two target props onto the newest pair. The mark
 * width has to be set before areas are computed, since every position derives from it.
 */
#include "game/play/score/BitCounter.h"

#include <algorithm>

#include "base/Math.h"
#include "game/Constants.h"
#include "game/play/score/ScoreLayout.h"
#include "game/play/score/ScoreRules.h"

namespace lumenfold {

void BitCounter::Init(const host::Deck& unitSquare, host::Layer& layer) {
    mUnitSquare = &unitSquare;
    mLayer = &layer;
    HideMarks();
}

void BitCounter::SetBitCounterWidth() {
    // Marks and gaps alternate, and one more pair keeps them clear of the status line.
    const double room = mLayout.VerseTextPositionX() - mLayout.CounterStrip().x0;
    // A quota of 4 divides the room into 10 widths. The added 1 also keeps the divisor above zero
    // at a quota of 0.
    mBitCounterWidth = room / ((mRules.Quota() + 1) * 2);
}

std::array<Rect, 2> BitCounter::MarkAreas(double number) const {
    const Rect strip = mLayout.CounterStrip();
    // Number 1 has no inset and number 3 is four widths in, a mark and a gap for each step.
    const double inset = 2.0 * mBitCounterWidth * (number - 1.0);
    return {Rect{strip.x0 + inset, strip.y0, strip.x0 + inset + mBitCounterWidth, strip.y1},
            Rect{strip.x1 - inset - mBitCounterWidth, strip.y0, strip.x1 - inset, strip.y1}};
}

void BitCounter::Update() {
    mBitCounterFade = std::max(mBitCounterFade - mBitCounterFadeRate * mConstants.FrameStep, 0.0);
    const auto [left, right] = MarkAreas(mRules.NumBitsHit());
    mTargetProps[0].setLocation(left.x0, left.y0);
    mTargetProps[1].setLocation(right.x0, right.y0);
}

void BitCounter::ShowMarks() {
    if (mBitQuadsLeft.front().layer() == nullptr) {
        for (int i = 0; i < kMaxMarks; ++i) {
            mBitQuadsLeft[i].Init(*mUnitSquare, *mLayer);
            mBitQuadsRight[i].Init(*mUnitSquare, *mLayer);
        }
    }
    // Clears the previous marks first, so that a count that has fallen leaves none behind.
    HideMarks();

    const double hits = mRules.NumBitsHit();
    const double pulse = mConstants.LevelState == LevelStateBuild ? mConstants.Heartbeat : 0.0;
    for (int number = 1; number <= std::min<double>(hits, kMaxMarks); ++number) {
        // The flash ends with the quota: from then on the newest mark pulses like the others.
        const bool flashes = number == hits && hits < mRules.Quota();
        const Color color = Math::lerp(mConstants.Color3, mConstants.SpecialColor,
                                       flashes ? mBitCounterFade : pulse);
        const auto [left, right] = MarkAreas(number);
        mBitQuadsLeft[number - 1].Show(left, color);
        mBitQuadsRight[number - 1].Show(right, color);
    }
}

void BitCounter::HideMarks() {
    for (int i = 0; i < kMaxMarks; ++i) {
        mBitQuadsLeft[i].setVisible(false);
        mBitQuadsRight[i].setVisible(false);
    }
}

const host::Prop& BitCounter::GetBitHitTargetProp() {
    mTargetPropIndex = (mTargetPropIndex + 1) % mTargetProps.size();
    return mTargetProps[mTargetPropIndex];
}

}  // namespace lumenfold
