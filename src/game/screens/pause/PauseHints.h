#pragma once

#include "game/play/GameButton.h"
#include "game/screens/common/RaisedKey.h"

namespace lumenfold {

/// "a_quit" and "u_next_track", which fade in at the lower corners while play is paused.
class PauseHints {
public:
    explicit PauseHints(const Lettering& lettering);

    void Init();
    void UpdateSize();
    /// On every pass, paused or not.
    void Update(GameButtons buttons);

private:
    struct Hint {
        RaisedKey key;
        RaisedKey::Lean lean;
        /// The seconds until it begins to fade in.
        double timer = 0.0;
        double alphaAmount = 0.0;
    };

    void Hide();
    void UpdateHint(Hint& hint, bool isHeld) const;

    const Constants& mConstants;
    const Stage& mStage;
    Hint mEsc;
    Hint mNext;
    /// The phase of the pulse, in radians.
    double mTextAlphaTimer = 0.0;
};

}  // namespace lumenfold
