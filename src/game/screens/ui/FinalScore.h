#pragma once

#include <cstdint>

#include "game/screens/common/Lettering.h"

namespace lumenfold {

/// The words "final score" over eight digits. The digits stay for the initials entry, and glide
/// down to make room for it.
class FinalScore {
public:
    enum class Piece { Final, Score, Digits };

    explicit FinalScore(const Lettering& lettering) : mLettering(lettering) {}

    void Init();
    /// Digits that are gliding arrive at once.
    void UpdateSize();

    /// Writes `score` and puts the digits back under the words. A score that
    /// doesn't fit shows as all nines.
    void SetScore(std::int64_t score);
    /// Shows a piece in the present `Color1`.
    void Reveal(Piece piece);
    void Hide();

    /// Hides the words.
    void BeginGlide();
    void UpdateGlide();

private:
    void HideWords();
    void PositionFinalScoreText();

    Lettering mLettering;
    BlockWord mScoreProps;
    BlockWord mFinalWord;
    BlockWord mScoreWord;
    /// Where the digits are going, in letters below their first place.
    double mScoreYOffsetPercent = 0.0;
    double mScoreYOffset = 0.0;
};

}  // namespace lumenfold
