/*
 * Lays out the fixed lettering round a page and moves its keys as they are held. `Show` writes the
 * header and the exit hint, and `ShowArrows` adds the arrows on the same line. The positioning
 * calls then raise the keys from those places, pass after pass, until `Hide` clears them all.
 */
#include "game/screens/common/PageFrame.h"

namespace lumenfold {
namespace {

/// Between the header's end and the centre line, in its letters.
constexpr double kHeaderGap = 2.0;

constexpr double kKeyLettersPerHeight = 35.0;
/// Of the half height.
constexpr double kKeyLine = 0.65;
constexpr double kExitHintColumn = -20.0;

}  // namespace

PageFrame::PageFrame(const Lettering& lettering)
    : mLettering(lettering),
      mExitHint(lettering),
      mBackArrow(lettering),
      mForwardArrow(lettering) {}

void PageFrame::Show(std::string_view header, double headerSize, double headerY) {
    mLettering.Write(mHeader, header);
    mHeader.SetSize(headerSize);
    // The width is taken off first so that the header's end is what stays fixed: at size 10, a
    // header 60 wide starts at -80 and ends at -20.
    mHeader.SetPosition({-mHeader.Width() - kHeaderGap * headerSize, headerY, kScreenPropZ});
    mHeader.SetColor(mLettering.constants.Color1.withAlpha(1.0));
    CreateKey(mExitHint, "a.to.exit", kExitHintColumn);
}

void PageFrame::ShowArrows(double backColumn, double forwardColumn) {
    CreateKey(mBackArrow, "-", backColumn);
    CreateKey(mForwardArrow, "^", forwardColumn);
}

void PageFrame::SetArrowsVisible(bool visible) {
    mBackArrow.SetVisible(visible);
    mForwardArrow.SetVisible(visible);
}

void PageFrame::Hide() {
    mHeader.Clear();
    mExitHint.Destroy();
    mBackArrow.Destroy();
    mForwardArrow.Destroy();
}

void PageFrame::PositionEsc(bool isHeld, double reliefLetterSize) {
    mExitHint.Raise({.offset = RaisedKey::PageKeyOffset(reliefLetterSize, isHeld)});
}

// The arrows lean left, whereas the exit hint keeps the default lean to the right.
void PageFrame::PositionNavArrow(Arrow arrow, bool isHeld) {
    RaisedKey& key = ArrowKey(arrow);
    key.Raise({.offset = RaisedKey::PageKeyOffset(key.LetterSize(), isHeld),
               .lean = RaisedKey::Lean::Left});
}

// Columns count in key letters: a height of 700 gives letters of 20, so column -20 lies at x =
// -400. Since y grows downward, the positive line is below the centre.
void PageFrame::CreateKey(RaisedKey& key, std::string_view text, double column) const {
    const Constants& constants = mLettering.constants;
    const double size = constants.ValidDrawHeight / kKeyLettersPerHeight;
    key.Create(text, size, {column * size, kKeyLine * constants.ValidDrawHalfHeight});
}

}  // namespace lumenfold
