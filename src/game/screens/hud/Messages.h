#pragma once

#include <string_view>

namespace lumenfold {

class AudioManager;
class Random;
class Score;
class TextManager;
struct Constants;

/// What is announced over the ring in play. A message is a line or two of the text pool, which end
/// by themselves.
class Messages {
public:
    struct Dependencies {
        const Constants& constants;
        Random& random;
        AudioManager& audio;
        TextManager& text;
        Score& score;
    };

    explicit Messages(const Dependencies& uses) : mUses(uses) {}

    // See `HUD`.
    void ShowPatternPerfect(double duration);
    void ShowLostMultiplier(double duration);
    void ShowBuildModeText();
    void ShowBonusText();
    void ShowTrackCompleteText(double duration);

private:
    void ShowStreak(int multiplier, double duration);
    /// Replaces every message by "<what> complete!", whose first line ends `row` letters below the
    /// centre.
    void ShowComplete(std::string_view what, double row, double lifetime);
    std::string_view ChooseBonusCry();

    Dependencies mUses;
};

}  // namespace lumenfold
