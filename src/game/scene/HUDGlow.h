#pragma once

#include <array>

#include "game/scene/Glow.h"
#include "host/render/Prop.h"

namespace lumenfold {

struct Constants;

/// The mirrored pair of glows at the left and right edges, where the score stands.
class HUDGlow : public Glow {
public:
    HUDGlow(const Constants& constants, Stage& stage, CVCommon::Graphics& graphics)
        : Glow(stage, graphics), mConstants(constants) {}

    void Init() { ResetColor(kBlack); }
    void UpdateSize();
    void Update();

    /// Enabling shows the glows even while the score is hidden. Disabling ends the pulse.
    void Enable(bool on = true);
    /// Lets the glows swell inward with the music, the more the larger `scale` is.
    void EnableBumpin(bool on = true, double scale = 1.0);
    /// The glows come and go with the score's digits, as long as they are enabled.
    void SetScoreVisible(bool on = true);

    bool IsBumpEnabled() const { return mIsBumpEnabled; }
    /// The left one and the right one.
    std::span<const host::Prop> Sprites() const { return mScoreGlows; }

private:
    void SetWidthScale(double scale);

    const Constants& mConstants;
    std::array<host::Prop, 2> mScoreGlows;
    /// At rest.
    Vec2 mScoreScale;
    bool mIsBumpEnabled = false;
    double mBumpScale = 1.0;
    double mAudioSmoothed = 1.0;
};

}  // namespace lumenfold
