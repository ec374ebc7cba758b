/*
 * Keeps a row of star shapes on the UI layer and recolours them as awards come in. Init has to run
 * first, since it gives the shapes their deck and inserts them. ShowStarsBad then starts a tally,
 * and each ActivateStar moves a shared count one star to the right.
 */
#include "game/screens/hud/ReviewStars.h"

#include "game/screens/common/HUDDepth.h"
#include "game/screens/common/LetterSizes.h"

namespace lumenfold {
namespace {

constexpr int kSides = 32;
// In review letters, which a star's radius equals.
constexpr double kSpacing = 2.0;
constexpr double kRowY = 0.75;

}  // namespace

void ReviewStars::Init() {
    for (native::ShapeProp& star : mStarProps) {
        star.setDeck(&mStage.mShapeDeck);
        star.SetNumSides(kSides);
        star.SetDrawMode(native::ShapeProp::DrawModeStar);
        star.SetColor(mConstants.Color1.withAlpha(1.0));
        mStage.mUILayer.insertProp(star);
    }
    HideStars();
    PositionStars();
}

// The three columns are -2, 0 and 2 letters. Colour and visibility stay as they are, so the row
// can be placed again while it shows.
void ReviewStars::PositionStars() {
    const double size = ReviewLetterSize(mConstants);
    double column = -kSpacing;
    for (native::ShapeProp& star : mStarProps) {
        star.SetRadii(0.5 * size, size);
        star.setLocation(column * size, kRowY * size, HUDPropZ(mStage));
        column += kSpacing;
    }
}

void ReviewStars::ShowStarsBad() {
    mStarsActivated = 0;
    for (native::ShapeProp& star : mStarProps) {
        star.SetColor(Constants::GeneralRed);
        star.setVisible(true);
    }
}

void ReviewStars::ActivateStar() {
    // The count is also the index of the next star, so a call after the third changes nothing.
    // Only the colour is set: the star is visible already if ShowStarsBad came before.
    if (mStarsActivated < mStarProps.size()) {
        mStarProps[mStarsActivated++].SetColor(mConstants.SpecialColor.withAlpha(1.0));
    }
}

void ReviewStars::HideStars() {
    mStarsActivated = 0;
    for (native::ShapeProp& star : mStarProps) {
        star.setVisible(false);
    }
}

}  // namespace lumenfold
