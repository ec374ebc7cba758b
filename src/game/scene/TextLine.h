#pragma once

#include <optional>
#include <string_view>

#include "game/scene/BlockWord.h"

namespace lumenfold {

/// One timed message of the `TextManager`, which fades, zooms and drifts while its life runs out.
class TextLine {
public:
    void Init(const ZelFont& font, host::Layer& layer);

    void SetZAttributes(double zStart, double zEnd, double duration);
    void SetVelocity(Vec2 velocity) { mVelocity = velocity; }
    /// Enables the line.
    void SetText(std::string_view text, double x, double y, double letterWidth, double letterScale);
    /// The colour's alpha is not used.
    void SetBehavior(double lifetime, Color color, double fadeIn, double fadeOut);
    void Update(double frameStep);
    void Disable();

    bool IsEnabled() const { return mEnabled; }
    /// The seconds left.
    double Lifetime() const { return mLifetime; }
    /// Empty while the line is free.
    const BlockWord& Letters() const { return mLetterProps; }

private:
    /// From 0 to 1 over the first `duration` seconds of the line's life; absent after them.
    std::optional<double> OpeningProgress(double duration) const;
    double Alpha() const;

    bool mEnabled = false;
    Vec2 mVelocity;
    BlockWord mLetterProps;
    Color mColor;
    double mFadeInDuration = 0.0;
    double mFadeOutDuration = 0.0;
    double mLifetime = 0.0;
    double mMaxLife = 0.0;
    double mZPosStart = 0.0;
    double mZPosEnd = 0.0;
    double mZEnterDuration = 0.0;
};

}  // namespace lumenfold
