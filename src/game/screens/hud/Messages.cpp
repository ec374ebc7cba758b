/*
 * Turns events of the ring in play into short centred messages, with a sound when a verse or the
 * track is complete. Attributes of the text pool are set first and lines are added after them,
 * with a lifetime that ends them. A perfect pattern is sorted by the score's multiplier into a
 * special word, a streak or the score's own fanfare. The completion messages clear the pool and
 * hide the fanfare before they add their lines, while the bonus cry hides only the fanfare.
 */
#include "game/screens/hud/Messages.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/Random.h"
#include "game/music/AudioManager.h"
#include "game/play/score/Score.h"
#include "game/screens/common/FlyIn.h"
#include "game/screens/common/LetterSizes.h"

namespace lumenfold {
namespace {

// The multipliers that get a message of their own.
constexpr int kFirstStreak = 5;
// Serves twice: a multiple of it gets a streak message, and the multiplier divided by it tells how
// far the number has grown.
constexpr int kStreakStep = 10;
constexpr int kProMultiplier = 99;
/// The number of a streak grows by this share with each of its first steps.
constexpr double kStreakGrowth = 0.2;
// From a multiplier of 50 on, the number stays at 1.0 + 0.2 * 5 = 2.0 times the large letter size.
constexpr int kGrowingSteps = 5;

constexpr double kPerfectStartZ = 250.0;
// In seconds.
constexpr double kPerfectFadeOut = 0.25;
constexpr double kAnnouncementFadeOut = 1.0;
constexpr double kVerseLifetime = 1.5;
constexpr double kBonusLifetime = 2.0;

constexpr int kFirstLevelOfWildCries = 7;
/// One for each number of the draw.
constexpr std::array<std::string_view, 10> kBonusCries{"bonus!", "bonus!",   "bonus!",  "bonus!",
                                                       "bonus!", "bonus!",   "frenzy!", "mania!",
                                                       "fever!", "skidditz!"};

// The size goes both to the pool and to the centring, which have to agree or the line would sit
// off the middle.
void AddCentered(TextManager& text, std::string_view line, double size, Color color, double y,
                 double lifetime) {
    text.SetTextAttributes(size, color);
    text.AddLine(line, CenteredX(line, size), y, lifetime);
}

}  // namespace

// Multipliers of 5, 10, 20 and 90 show a streak and 99 the special word; one such as 7 is left to
// the score's fanfare.
void Messages::ShowPatternPerfect(double duration) {
    const int multiplier = mUses.score.Multiplier();
    if (multiplier == kProMultiplier) {
        const FlyIn flyIn(mUses.text, kPerfectStartZ, kPerfectFadeOut);
        AddCentered(mUses.text, "pro", 2.0 * LargeLetterSize(mUses.constants),
                    mUses.constants.SpecialColor, 0.0, duration);
    } else if (multiplier == kFirstStreak || multiplier % kStreakStep == 0) {
        ShowStreak(multiplier, duration);
    } else {
        mUses.score.ShowGreatFanfare(duration);
    }
}

void Messages::ShowLostMultiplier(double duration) {
    const double size = ReviewLetterSize(mUses.constants);
    // With a duration of 0.5, both lines live 1.0 second and have a fade out of 0.5.
    mUses.text.SetFadeAttributes(0.0, duration);
    AddCentered(mUses.text, "multiplier", size, Constants::GeneralRed, -0.5 * size, 2.0 * duration);
    AddCentered(mUses.text, "lost", size, Constants::GeneralRed, 0.5 * size, 2.0 * duration);
}

void Messages::ShowBuildModeText() {
    // Tested before anything else, so that a full mix keeps the messages it has and plays no
    // sound.
    if (mUses.constants.FullMixMode) {
        return;
    }
    ShowComplete("verse", -0.5, kVerseLifetime);
    mUses.audio.PlaySound("Zelkan/SFX/VerseComplete");
}

void Messages::ShowBonusText() {
    const Constants& constants = mUses.constants;
    if (constants.FullMixMode) {
        return;
    }
    mUses.score.HideFanfare();

    const double size = LargeLetterSize(constants);
    mUses.text.SetTextAttributes(size, constants.Color1);
    const FlyIn flyIn(mUses.text, FlyIn::kAnnouncementZ, kAnnouncementFadeOut);
    // The last chorus spells a word of its own.
    if (constants.CurrentGameLevel != Constants::NumGameLevels) {
        const std::string_view cry = ChooseBonusCry();
        mUses.text.AddLine(cry, CenteredX(cry, size), -0.5 * size, kBonusLifetime);
    }
}

void Messages::ShowTrackCompleteText(double duration) {
    ShowComplete("track", -1.0, duration);
    // The review's lines set no fade of their own.
    mUses.text.SetFadeAttributes(0.0, 0.0);
    mUses.audio.PlaySound("Zelkan/SFX/TrackComplete");
}

void Messages::ShowStreak(int multiplier, double duration) {
    const Constants& constants = mUses.constants;
    const double large = LargeLetterSize(constants);
    const double small = ReviewLetterSize(constants);
    // The integer division drops the remainder: 5 gives no step and a factor of 1.0, 10 gives 1.2
    // and 30 gives 1.6.
    const double growth = 1.0 + kStreakGrowth * std::min(multiplier / kStreakStep, kGrowingSteps);
    const Color color = multiplier == kFirstStreak ? constants.Color2 : constants.SpecialColor;
    const double y = -0.5 * large;

    const FlyIn flyIn(mUses.text, kPerfectStartZ, kPerfectFadeOut);
    AddCentered(mUses.text, std::to_string(multiplier), large * growth, color, y, duration);
    AddCentered(mUses.text, "in.a.row!", small, constants.Color1, y + small, duration);
}

void Messages::ShowComplete(std::string_view what, double row, double lifetime) {
    // Has to come before the new lines are added, or they would be cleared with the old ones.
    mUses.text.ClearAll();
    mUses.score.HideFanfare();

    const double size = LargeLetterSize(mUses.constants);
    const FlyIn flyIn(mUses.text, FlyIn::kAnnouncementZ, kAnnouncementFadeOut);
    // A row of -0.5 puts the two lines at -0.5 and 0.5 letters, a row of -1.0 at -1.0 and 0.
    AddCentered(mUses.text, what, size, mUses.constants.Color1, row * size, lifetime);
    AddCentered(mUses.text, "complete!", size, mUses.constants.Color1, (row + 1.0) * size,
                lifetime);
}

std::string_view Messages::ChooseBonusCry() {
    if (mUses.constants.CurrentGameLevel < kFirstLevelOfWildCries) {
        return kBonusCries.front();
    }
    // The draw counts from 1 and the array from 0. Six of the ten entries hold the plain cry.
    return kBonusCries.at(mUses.random.between(1, kBonusCries.size()) - 1);
}

}  // namespace lumenfold
