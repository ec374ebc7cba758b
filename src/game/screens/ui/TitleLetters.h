#pragma once

#include "game/screens/common/Lettering.h"

namespace lumenfold {

/// The game's name, which gathers before the intro, bursts apart in it, and returns at the ending.
class TitleLetters {
public:
    explicit TitleLetters(const Lettering& lettering) : mLettering(lettering) {}

    void Init();
    void UpdateSize();

    /// Hides the letters. They gather from `hideDuration` until `totalDuration` seconds from now.
    void BeginGathering(double hideDuration, double totalDuration);
    void UpdateGathering();
    bool IsFormed() const { return mPreIntroTimer >= mPreIntroFadeIn; }

    void BeginBurst() { mIntroTimer = 0.0; }
    void UpdateBurst();

    /// Shows the letters in `Color1`; see `PositionTitleText` for `offset`.
    void Show(double offset, double alpha);
    /// `offset` runs from 0, the formed word, to 1, its widest spread.
    void PositionTitleText(double offset);
    void SetVisible(bool visible) { mTitleTextProps.SetVisible(visible); }

private:
    Lettering mLettering;
    BlockWord mTitleTextProps;
    double mPreIntroTimer = 0.0;
    double mPreIntroHideTitle = 0.0;
    double mPreIntroFadeIn = 0.0;
    double mIntroTimer = 0.0;
};

}  // namespace lumenfold
