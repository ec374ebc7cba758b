#pragma once

#include <array>
#include <cstddef>

#include "game/play/score/QuadProp.h"

namespace lumenfold {

struct Constants;
class ScoreLayout;
class ScoreRules;

/// One mark for each note hit toward the quota, growing from both ends of the strip under the
/// health bar. The particles of a good hit fly to the newest marks.
class BitCounter {
public:
    /// For each half; more than any quota.
    static constexpr int kMaxMarks = 100;
    using Marks = std::array<QuadProp, kMaxMarks>;

    BitCounter(const Constants& constants, const ScoreLayout& layout, const ScoreRules& rules)
        : mConstants(constants), mLayout(layout), mRules(rules) {}

    /// The marks enter the layer only when they are first shown, which in full mix is never.
    void Init(const host::Deck& unitSquare, host::Layer& layer);
    /// After a change of the quota or of the size.
    void SetBitCounterWidth();
    /// Lets the newest mark flash.
    void Flash() { mBitCounterFade = 1.0; }

    void Update();
    /// Sets the marks' props.
    void ShowMarks();
    void HideMarks();

    /// At the newest mark of the right half and of the left, in turn.
    const host::Prop& GetBitHitTargetProp();

    const Marks& LeftMarks() const { return mBitQuadsLeft; }
    const Marks& RightMarks() const { return mBitQuadsRight; }

private:
    /// Of a full flash, each second.
    static constexpr double mBitCounterFadeRate = 0.25;

    /// The areas of the left and the right mark of that number, counted from 1.
    std::array<Rect, 2> MarkAreas(double number) const;

    const Constants& mConstants;
    const ScoreLayout& mLayout;
    const ScoreRules& mRules;
    const host::Deck* mUnitSquare = nullptr;
    host::Layer* mLayer = nullptr;

    Marks mBitQuadsLeft;
    Marks mBitQuadsRight;
    double mBitCounterWidth = 0.0;
    double mBitCounterFade = 0.0;

    std::array<host::Prop, 2> mTargetProps;
    std::size_t mTargetPropIndex = 0;
};

}  // namespace lumenfold
