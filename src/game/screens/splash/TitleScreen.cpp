/*
 * Plays two splashes in turn from a single countdown. Each `Update` takes a fixed step off it and
 * turns the time left into the logo's alpha; at zero `NextSplash` swaps the logos or, after the
 * second, unloads them and asks for the next game state. The constructor only loads and resets, so
 * nothing is in the layer until `Show` has run.
 */
#include "game/screens/splash/TitleScreen.h"

#include <utility>

#include "game/Constants.h"
#include "game/scene/Renderer.h"
#include "game/screens/common/ScreenSprite.h"
#include "library/assets/Graphics.h"

namespace lumenfold {
namespace {

/// Fixed, so that the stall of the preload takes nothing from the splash's time.
constexpr double kStep = 0.033;
constexpr double kOpaque = 0.999999;
/// What is left of the fades after each cut.
constexpr double kCutFadeShare = 0.3;

constexpr double kLogoZ = 1.0;
/// A logo's half side is this share of the drawing height less the margin.
constexpr double kLogoShare = 0.35;
constexpr double kLogoMargin = 64.0;

constexpr std::string_view kCVTexture = "SplashScreen";
constexpr std::string_view kHarrowbyTexture = "HarrowbyScreen";

constexpr host::BlendMode kLowQualityBlend{host::BlendFactor::SourceAlpha,
                                           host::BlendFactor::OneMinusSourceColor};

}  // namespace

void TitleScreen::Logo::Init(CVCommon::Graphics& graphics, std::string_view texturePath) {
    deck.texture = graphics.loadTexture(texturePath, /*async=*/true);
    if (deck.texture) {
        deck.texture->setFilter(host::TextureFilter::Linear, host::TextureFilter::Linear);
    }
    // Reaches one unit from the centre to each side, so the prop's scale is the logo's half side.
    deck.rect = {-1.0, -1.0, 1.0, 1.0};
    prop.setDeck(&deck);
    prop.setLocation(0.0, 0.0, kLogoZ);
    prop.setColor(kWhite.withAlpha(0.0));
}

TitleScreen::TitleScreen(Dependencies uses, host::Layer& layer)
    : mUses(std::move(uses)), mLayer(layer) {
    LoadLogos();
    Reset();
}

void TitleScreen::LoadLogos() {
    mCVBox.Init(mUses.graphics, kCVTexture);
    mHarrowbyBox.Init(mUses.graphics, kHarrowbyTexture);
}

void TitleScreen::UnloadLogos() {
    mUses.graphics.unloadTexture(kCVTexture);
    mUses.graphics.unloadTexture(kHarrowbyTexture);
    // The empty texture also tells `Show` to load the logos again.
    mCVBox.deck.texture = mHarrowbyBox.deck.texture = nullptr;
}

void TitleScreen::OnScreenResize() {
    // At a drawing height of 1064 this is 0.35 * 1000 = 350, a logo 700 wide.
    const double halfSide = kLogoShare * (mUses.constants.ValidDrawHeight - kLogoMargin);
    SetUprightScale(mCVBox.prop, halfSide);
    SetUprightScale(mHarrowbyBox.prop, halfSide);
}

// Leaves the preload flags alone, so a second showing does not load the common assets again. The
// layer is not touched either; `Show` inserts the prop.
void TitleScreen::Reset() {
    mTimeRemaining = mShowDuration;
    mState = State::mStateHarrowby;

    const bool isLowQuality = mUses.constants.VisualQuality == VisualQualityLevelLow;
    const host::BlendMode blend = isLowQuality ? kLowQualityBlend : host::kBlendAlpha;
    mCVBox.prop.setBlendMode(blend);
    mHarrowbyBox.prop.setBlendMode(blend);
}

void TitleScreen::RequestClear() {
    if (mTimeRemaining > mFadeTime) {
        mFadeTime *= kCutFadeShare;
        // The first cut shortens the fade from 1.25 to 0.375 seconds. With exactly one fade left,
        // the logo goes out from full alpha, even if it was still fading in.
        mTimeRemaining = mFadeTime;
    }
}

void TitleScreen::Update() {
    if (mTimeRemaining <= 0.0 || mState == State::mStateDone) {
        return;
    }
    // 3.5 seconds in steps of 0.033 make 107 passes for a splash that is not cut.
    mTimeRemaining -= kStep;

    const double alpha = Alpha();
    mHasBeenOpaque = mHasBeenOpaque || alpha > kOpaque;
    Logo& logo = mState == State::mStateHarrowby ? mHarrowbyBox : mCVBox;
    logo.prop.setColor(kWhite.withAlpha(alpha));

    if (mTimeRemaining <= 0.0) {
        NextSplash();
    }
}

void TitleScreen::Show() {
    if (!mCVBox.deck.texture) {
        LoadLogos();
    }
    Reset();
    mLayer.insertProp(mHarrowbyBox.prop);
}

host::Task TitleScreen::Preload() {
    co_await mUses.renderer.Preload();
    if (mUses.preloadPost) {
        mUses.preloadPost();
    }
    // Cleared only after both loads have been started or awaited; until then `IsPreloadDue` stays
    // true.
    mWaitingToLoad = false;
}

// Uncut, a splash rises for 1.25 seconds, holds at 1 and falls for 1.25. With 2.875 seconds left
// it is 0.625 / 1.25 = 0.5, and with 0.5 left it is 0.4.
double TitleScreen::Alpha() const {
    if (mTimeRemaining > mShowDuration - mFadeTime) {
        return (mShowDuration - mTimeRemaining) / mFadeTime;
    }
    return mTimeRemaining < mFadeTime ? mTimeRemaining / mFadeTime : 1.0;
}

void TitleScreen::NextSplash() {
    mTimeRemaining = mShowDuration;
    if (mState == State::mStateHarrowby) {
        mState = State::mStateCV;
        mLayer.removeProp(mHarrowbyBox.prop);
        mLayer.insertProp(mCVBox.prop);
    } else {
        mState = State::mStateDone;
        // The prop leaves the layer before its texture is unloaded, so the layer does not hold a
        // logo whose texture is gone.
        mLayer.removeProp(mCVBox.prop);
        UnloadLogos();
        mUses.constants.DesiredGameState = GameStatePreIntro;
    }
}

}  // namespace lumenfold
