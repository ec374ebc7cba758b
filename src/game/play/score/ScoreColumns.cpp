/*
 * Keeps two columns of digits showing the same score, mirrored at the two edges. Places come from
 * the shared layout, so Place has to run again after its size or slide changes. Visibility depends
 * on both the caller's wish and the current turn, and is worked out anew when either changes.
 */
#include "game/play/score/ScoreColumns.h"

#include "base/Math.h"

namespace lumenfold {

void ScoreColumns::Init(const ZelFont& font, host::Layer& layer) {
    for (BlockWord& column : mScoreProps) {
        column.Init(font, layer, std::string(ScoreLayout::mScoreDigits, '0'));
    }
    SetVisible(false);
    Place();
}

// Row 0 is the top digit. The side's sign also flips the x scale, which mirrors the right column.
void ScoreColumns::Place() {
    for (std::size_t i = 0; i < mScoreProps.size(); ++i) {
        const double side = ScoreLayout::kSides[i];
        int row = 0;
        for (host::Prop& digit : mScoreProps[i]) {
            digit.setScale(mLayout.DigitScale(side));
            digit.setLocation(mLayout.DigitPosition(side, 0.0, row++));
        }
    }
}

void ScoreColumns::SetVisible(bool visible) {
    mVisible = visible;
    UpdateVisibility();
}

void ScoreColumns::UpdateVisibility() {
    // The camera sees the screen's edges at a slant, so the turn alone would leave the digits in
    // view at half their width.
    for (BlockWord& column : mScoreProps) {
        column.SetVisible(mVisible && mCurrentRotation < kTurnedAway);
    }
}

void ScoreColumns::SetColor(Color color) {
    for (BlockWord& column : mScoreProps) {
        column.SetColor(color);
    }
}

// Fills from the bottom row up, taking the last digit each time: 1234 puts '4' in row 7 and '1' in
// row 4, with zeros above.
void ScoreColumns::SetFramesForScore(std::int64_t score) {
    for (std::size_t row = ScoreLayout::mScoreDigits; row-- > 0; score /= 10) {
        for (BlockWord& column : mScoreProps) {
            column.SetCharacter(row, static_cast<char>('0' + score % 10));
        }
    }
}

// Sets only the target and speed; UpdateTurn or FinishTurn does the turning.
void ScoreColumns::SetScoreRotation(double angle, double speed) {
    mDesiredRotation = angle;
    mRotationInc = speed;
}

void ScoreColumns::UpdateTurn(double step) {
    if (mCurrentRotation != mDesiredRotation) {
        // At 90 degrees a second, a step of 1/60 s allows 1.5 degrees.
        Turn(Math::approach(mCurrentRotation, mDesiredRotation, mRotationInc * step));
    }
}

void ScoreColumns::Turn(double angle) {
    mCurrentRotation = angle;
    mScoreProps[0].SetRotation({0.0, angle, 0.0});
    mScoreProps[1].SetRotation({0.0, -angle, 0.0});
    UpdateVisibility();
}

}  // namespace lumenfold
