#pragma once

#include <string_view>

#include "game/play/GameButton.h"
#include "game/screens/common/RaisedKey.h"

namespace lumenfold {

/// What stands round a page of text for as long as its screen shows: the header above the centre,
/// the hint "a.to.exit" below it and, on some screens, two page arrows. Keys lie flat until they
/// are first positioned.
class PageFrame {
public:
    enum class Arrow { Back, Forward };

    explicit PageFrame(const Lettering& lettering);

    /// Shows the hint, and a header in `Color1` that ends two letters left of the centre line.
    void Show(std::string_view header, double headerSize, double headerY);
    /// Adds the arrows to the hint's line, each so many of its letters right of the centre line.
    void ShowArrows(double backColumn, double forwardColumn);
    void SetArrowsVisible(bool visible);
    /// Takes everything off the layer.
    void Hide();

    /// Raises the hint, by less while it is held.
    void PositionEsc(bool isHeld) { PositionEsc(isHeld, mExitHint.LetterSize()); }
    /// The same with the relief that letters of another size would have.
    void PositionEsc(bool isHeld, double reliefLetterSize);
    void PositionNavArrow(Arrow arrow, bool isHeld);
    /// For a screen that raises its arrows in a way of its own.
    RaisedKey& ArrowKey(Arrow arrow) { return arrow == Arrow::Back ? mBackArrow : mForwardArrow; }

    /// The button that the hint names. It acts on its release.
    static const GameButton& ExitButton(GameButtons buttons) { return buttons[kButtonA]; }

private:
    void CreateKey(RaisedKey& key, std::string_view text, double column) const;

    Lettering mLettering;
    BlockWord mHeader;
    RaisedKey mExitHint;
    RaisedKey mBackArrow;
    RaisedKey mForwardArrow;
};

}  // namespace lumenfold
