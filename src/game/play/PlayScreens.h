#pragma once

namespace lumenfold {

/// What play asks of the screens that lie over it.
class PlayScreens {
public:
    virtual ~PlayScreens() = default;

    /// Announces a perfect pattern for `duration` seconds. The multiplier has already risen.
    virtual void ShowPatternPerfect(double duration) = 0;
    /// Announces for `duration` seconds that a failed pattern has cost the multiplier.
    virtual void ShowLostMultiplier(double duration) = 0;
    /// The opacity that the in-game clock moves toward; it stands in for the hidden ring's.
    virtual void SetClockAlphaDesired(double alpha) = 0;
};

}  // namespace lumenfold
