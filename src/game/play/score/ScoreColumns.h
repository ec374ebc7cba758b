#pragma once

#include <array>
#include <cstdint>

#include "game/play/score/ScoreLayout.h"
#include "game/scene/BlockWord.h"

namespace lumenfold {

/// The score as eight digits down the left edge, and mirrored down the right.
class ScoreColumns {
public:
    /// The degrees of turn at which the columns are out of sight.
    static constexpr double kTurnedAway = 110.0;

    explicit ScoreColumns(const ScoreLayout& layout) : mLayout(layout) {}

    /// All zeros, and hidden.
    void Init(const ZelFont& font, host::Layer& layer);
    /// Follows the layout's size and slide.
    void Place();
    /// Columns that are turned away show only once they turn back.
    void SetVisible(bool visible);
    void SetColor(Color color);
    void SetFramesForScore(std::int64_t score);

    /// Turns the digits away about their outer edges: degrees, and degrees a second.
    void SetScoreRotation(double angle, double speed);
    /// Ends the turn at once, at its target.
    void FinishTurn() { Turn(mDesiredRotation); }
    void UpdateTurn(double step);

    /// The left one and the right one.
    const std::array<BlockWord, 2>& Columns() const { return mScoreProps; }

private:
    void Turn(double angle);
    void UpdateVisibility();

    const ScoreLayout& mLayout;
    std::array<BlockWord, 2> mScoreProps;
    bool mVisible = false;
    double mDesiredRotation = 0.0;
    double mCurrentRotation = 0.0;
    double mRotationInc = 90.0;
};

}  // namespace lumenfold
