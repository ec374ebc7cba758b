#pragma once

#include <optional>

#include "game/PlayKinds.h"
#include "game/ScreenKinds.h"

namespace lumenfold {

/// Decides the moment at which an in-game tutorial shows: either after a set time, or a little
/// after the note that it is about has begun to enter.
class TutorialCue {
public:
    /// The tutorial waits for its note.
    void Arm(TutorialType type);
    /// The tutorial is due in `seconds`, whatever the notes do.
    void Schedule(TutorialType type, double seconds);

    void OnBeamNoteFired(BitType kind, double enterTime);
    void OnPointNoteFired(double enterTime, double step);
    void Update(double step);

    /// The tutorial that should start now, once.
    std::optional<TutorialType> TakeDue();

    /// Forgets the tutorial but not its countdown.
    void Reset();
    /// Forgets everything.
    void Clear() { *this = {}; }

private:
    void StartCountdown(double seconds);

    TutorialType mTutorialType = mTutorialTypeNone;
    bool mPrepForTutorial = false;
    double mPrepTutorialTimer = 0.0;
    bool mShowTutorial = false;
};

}  // namespace lumenfold
