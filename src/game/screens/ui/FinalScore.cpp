/*
 * Lays out two words and a row of digits, reveals them piece by piece and slides the digits down.
 * The offset is kept twice: `mScoreYOffsetPercent` is the goal in letters, and `mScoreYOffset` is
 * the present distance in world units. Keeping the goal in letters lets it follow a change of
 * letter size.
 */
#include "game/screens/ui/FinalScore.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Math.h"
#include "game/screens/common/LetterSizes.h"

namespace lumenfold {
namespace {

// The largest number that fits the eight digits.
constexpr std::int64_t kHighestShownScore = 99'999'999;

/// Where the words begin, in letters: "final score" is centred.
constexpr double kFinalColumn = -5.5;
// "final" and a space take six letters, so the second word begins at -5.5 + 6 = 0.5.
constexpr double kScoreColumn = 0.5;

/// How far the digits make way for the initials entry, in letters.
constexpr double kEntryOffset = 1.5;
/// World units a second.
constexpr double kScoreYMovementSpeed = 400.0;

}  // namespace

void FinalScore::Init() {
    mLettering.Write(mScoreProps, "00000000");
    mLettering.Write(mFinalWord, "final");
    mLettering.Write(mScoreWord, "score");
    UpdateSize();
    Hide();
}

void FinalScore::UpdateSize() {
    const double size = LargeLetterSize(mLettering.constants);
    // Jumps to the goal, since the old distance was measured with the old letter size.
    mScoreYOffset = mScoreYOffsetPercent * size;
    for (BlockWord* word : {&mScoreProps, &mFinalWord, &mScoreWord}) {
        word->SetSize(size);
    }
    PositionFinalScoreText();
}

void FinalScore::SetScore(std::int64_t score) {
    mScoreYOffsetPercent = 0.0;
    mScoreYOffset = 0.0;
    // Pads with zeros, so 1234 becomes "00001234".
    mScoreProps.SetText(fmt::format("{:08}", std::min(score, kHighestShownScore)));
    PositionFinalScoreText();
}

void FinalScore::Reveal(Piece piece) {
    // For the digits, `words` falls to the score word, but the next line then passes it over.
    BlockWord& words = piece == Piece::Final ? mFinalWord : mScoreWord;
    BlockWord& revealed = piece == Piece::Digits ? mScoreProps : words;
    revealed.SetColor(mLettering.constants.Color1.withAlpha(1.0));
    revealed.SetVisible(true);
}

void FinalScore::Hide() {
    HideWords();
    mScoreProps.SetVisible(false);
}

void FinalScore::BeginGlide() {
    HideWords();
    mScoreYOffset = 0.0;
    mScoreYOffsetPercent = kEntryOffset;
}

// With letters of 40 units the goal is 1.5 * 40 = 60, reached in 0.15 seconds at 400 units a
// second.
void FinalScore::UpdateGlide() {
    const Constants& constants = mLettering.constants;
    const double target = mScoreYOffsetPercent * LargeLetterSize(constants);
    mScoreYOffset =
        Math::approach(mScoreYOffset, target, kScoreYMovementSpeed * constants.FrameStep);
    PositionFinalScoreText();
}

void FinalScore::HideWords() {
    mFinalWord.SetVisible(false);
    mScoreWord.SetVisible(false);
}

void FinalScore::PositionFinalScoreText() {
    const double size = LargeLetterSize(mLettering.constants);
    // One letter size puts the digits a row below the words, and the glide adds to that.
    mScoreProps.SetPosition(
        {CenteredX(mScoreProps.Text(), size), size + mScoreYOffset, kScreenPropZ});
    mFinalWord.SetPosition({kFinalColumn * size, 0.0, kScreenPropZ});
    mScoreWord.SetPosition({kScoreColumn * size, 0.0, kScreenPropZ});
}

}  // namespace lumenfold
