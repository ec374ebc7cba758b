#pragma once

#include "game/scene/BlockWord.h"

namespace lumenfold {

struct Constants;
class ScoreLayout;
class ScoreRules;

/// The nine letters in the middle of the health box that say where the level stands.
class StatusLine {
public:
    StatusLine(const Constants& constants, const ScoreLayout& layout, const ScoreRules& rules)
        : mConstants(constants), mLayout(layout), mRules(rules) {}

    /// Hidden.
    void Init(const ZelFont& font, host::Layer& layer);
    /// Follows the layout's size and slide.
    void PositionVerseText();
    void SetVisible(bool visible) { mVerseTextProps.SetVisible(visible); }

    /// Takes the text of the level state that has just begun. Full mix has none.
    void UpdateVerseTextForGameState();
    void Update();

    std::string_view Text() const { return mVerseTextProps.Text(); }

private:
    void ShowPercentage();
    /// The two halves of the game's name alternate, the faster the more intense the music.
    void UpdateBuildText();

    const Constants& mConstants;
    const ScoreLayout& mLayout;
    const ScoreRules& mRules;

    BlockWord mVerseTextProps;
    double mTextTimer = 0.0;
    std::size_t mTextIndex = 1;
};

}  // namespace lumenfold
