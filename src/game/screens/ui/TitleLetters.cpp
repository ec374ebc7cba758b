#include "game/screens/ui/TitleLetters.h"

#include "game/screens/common/LetterSizes.h"

namespace lumenfold {
namespace {

/// The word's middle lies about this share of the drawing height right of and below the centre.
constexpr double kPlace = 0.25;
/// World units between two letters at the widest spread, whatever the screen's size.
constexpr double kPreIntroOffsetScale = 400.0;
constexpr double kIntroExplodeDuration = 0.5;

}  // namespace

void TitleLetters::Init() {
    mLettering.Write(mTitleTextProps, "lumenfold");
    UpdateSize();
    SetVisible(false);
}

void TitleLetters::UpdateSize() {
    mTitleTextProps.SetSize(TitleLetterSize(mLettering.constants));
    PositionTitleText(0.0);
}

void TitleLetters::BeginGathering(double hideDuration, double totalDuration) {
    mPreIntroTimer = 0.0;
    mPreIntroHideTitle = hideDuration;
    mPreIntroFadeIn = totalDuration;
    SetVisible(false);
}

void TitleLetters::UpdateGathering() {
    mPreIntroTimer += mLettering.constants.FrameStep;
    if (mPreIntroTimer < mPreIntroHideTitle) {
        mTitleTextProps.SetColor(mLettering.constants.Color1.withAlpha(0.0));
    } else if (!IsFormed()) {
        const double ratio =
            (mPreIntroTimer - mPreIntroHideTitle) / (mPreIntroFadeIn - mPreIntroHideTitle);
        Show(1.0 - ratio, ratio);
    } else {
        Show(0.0, 1.0);
    }
}

void TitleLetters::UpdateBurst() {
    mIntroTimer += mLettering.constants.FrameStep;
    if (mIntroTimer < kIntroExplodeDuration) {
        const double ratio = mIntroTimer / kIntroExplodeDuration;
        Show(ratio, 1.0 - ratio);
    } else {
        SetVisible(false);
    }
}

void TitleLetters::Show(double offset, double alpha) {
    mTitleTextProps.SetColor(mLettering.constants.Color1.withAlpha(alpha));
    PositionTitleText(offset);
    SetVisible(true);
}

void TitleLetters::PositionTitleText(double offset) {
    const double size = mTitleTextProps.Size();
    const double spread = kPreIntroOffsetScale * offset;
    const double advance = size + spread;
    const double place = kPlace * mLettering.constants.ValidDrawHeight;
    // The word spreads from the point halfway between its fourth and its fifth letter.
    const double lettersBeforePlace = (static_cast<double>(mTitleTextProps.Length()) - 2.0) * 0.5;

    mTitleTextProps.SetSize(size, advance);
    mTitleTextProps.SetPosition({place - lettersBeforePlace * advance, place, kScreenPropZ});
}

}  // namespace lumenfold
