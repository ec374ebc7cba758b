#pragma once

#include <functional>
#include <utility>

namespace lumenfold {

class ColorManager;
class TextManager;
class TitleLetters;
struct Constants;

/// The fifteen seconds after the last level, in which the lines calm down and the title returns.
class Ending {
public:
    struct Dependencies {
        Constants& constants;
        ColorManager& colors;
        TextManager& text;
        TitleLetters& title;
        /// Called as the game-over screen is asked for. May be empty.
        std::function<void()> onFinished;
    };

    explicit Ending(Dependencies uses) : mUses(std::move(uses)) {}

    void Rewind() { mCompleteTimer = 0.0; }
    /// Returns the level's intensity, which falls from 1 to 0.
    double Update();

private:
    Dependencies mUses;
    double mCompleteTimer = 0.0;
};

}  // namespace lumenfold
