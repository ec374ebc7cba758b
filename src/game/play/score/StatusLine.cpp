/*
 * Writes the nine letters of the status line. When a level state begins,
 * UpdateVerseTextForGameState puts in its whole text; Update then refreshes the colour on every
 * pass and, in some states, the percentage, the word of completion or the build animation. The
 * percentage replaces two characters of the text already there, so the verse text has to be set
 * before it.
 */
#include "game/play/score/StatusLine.h"

#include <algorithm>
#include <array>

#include "game/Constants.h"
#include "game/play/score/ScoreLayout.h"
#include "game/play/score/ScoreRules.h"

namespace lumenfold {
namespace {

constexpr std::string_view kVerseText = "verse.00(";
constexpr std::size_t kTensGlyph = 6;
constexpr std::size_t kUnitsGlyph = 7;
constexpr std::array<std::string_view, 2> kBuildFrames{"lume.....", "....nfold"};

struct Tempo {
    double fromIntensity;
    double frameTime;
};

constexpr std::array kTempos{
    Tempo{.fromIntensity = 0.8, .frameTime = 0.125},
    Tempo{.fromIntensity = 0.6, .frameTime = 0.25},
    Tempo{.fromIntensity = 0.4, .frameTime = 0.5},
    Tempo{.fromIntensity = 0.2, .frameTime = 1.0},
};
constexpr double kCalmFrameTime = 2.0;

double FrameTime(double intensity) {
    for (const Tempo& tempo : kTempos) {
        if (intensity >= tempo.fromIntensity) {
            return tempo.frameTime;
        }
    }
    return kCalmFrameTime;
}

}  // namespace

void StatusLine::Init(const ZelFont& font, host::Layer& layer) {
    mVerseTextProps.Init(font, layer, kVerseText);
    SetVisible(false);
    PositionVerseText();
}

void StatusLine::PositionVerseText() {
    const double size = mLayout.VerseLetterWidth();
    mVerseTextProps.SetSize(size);
    mVerseTextProps.SetPosition(
        {mLayout.VerseTextPositionX(), mLayout.CounterStrip().y0 + size, 0.0});
}

void StatusLine::UpdateVerseTextForGameState() {
    if (mConstants.FullMixMode) {
        return;
    }
    if (mConstants.LevelState == LevelStateBonus) {
        mVerseTextProps.SetText("b.o.n.u.s");
    } else if (mConstants.LevelState == LevelStateHealth) {
        mVerseTextProps.SetText(".health!.");
    } else if (mConstants.LevelState == LevelStateBuild) {
        // An expired timer makes UpdateBuildText switch at once, which replaces the text of the
        // state before.
        mTextTimer = 0.0;
        UpdateBuildText();
    } else {
        mVerseTextProps.SetText(kVerseText);
        ShowPercentage();
    }
}

void StatusLine::Update() {
    mVerseTextProps.SetColor(mConstants.Color1.withAlpha(1.0));
    if (mConstants.FullMixMode || mConstants.LevelState == LevelStateBuild) {
        UpdateBuildText();
    } else if (mConstants.LevelState == LevelStateStart) {
        if (mRules.ShouldEnterBuildState()) {
            mVerseTextProps.SetText("complete!");
        } else {
            ShowPercentage();
        }
    }
}

// There is room for two digits, hence the cap at 99 even when the quota is met. With 3 of 50 hit,
// percent is 6 and the tens place shows a dot, so no leading zero appears.
void StatusLine::ShowPercentage() {
    // Multiplying first keeps a whole percentage whole: 29 / 50 * 100 falls just short of 58.
    const int percent =
        std::clamp(static_cast<int>(mRules.NumBitsHit() * 100.0 / mRules.Quota()), 0, 99);
    mVerseTextProps.SetCharacter(kTensGlyph,
                                 percent < 10 ? '.' : static_cast<char>('0' + percent / 10));
    mVerseTextProps.SetCharacter(kUnitsGlyph, static_cast<char>('0' + percent % 10));
}

void StatusLine::UpdateBuildText() {
    mTextTimer -= mConstants.FrameStep;
    if (mTextTimer <= 0.0) {
        mTextIndex = 1 - mTextIndex;
        mVerseTextProps.SetText(kBuildFrames[mTextIndex]);
        // The intensity is read only at a switch, so a change in it shows from the next frame on,
        // not in the middle of one.
        mTextTimer = FrameTime(mRules.LevelIntensity());
    }
}

}  // namespace lumenfold
