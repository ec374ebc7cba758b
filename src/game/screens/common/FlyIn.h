#pragma once

#include "game/scene/TextManager.h"

namespace lumenfold {

/// While it lives, new lines fly in from a depth near the camera and fade out at their end. Later
/// lines stand still again, and keep the fade.
class FlyIn {
public:
    FlyIn(TextManager& text, double startZ, double fadeOut) : mText(text) {
        mText.SetFadeAttributes(0.0, fadeOut);
        mText.SetZoomAttributes(startZ, kRestZ, kDuration);
    }
    FlyIn(const FlyIn&) = delete;
    FlyIn& operator=(const FlyIn&) = delete;
    ~FlyIn() { mText.SetZoomAttributes(0.0, 0.0, 0.0); }

    /// Where the announcements of a level's sections start.
    static constexpr double kAnnouncementZ = 500.0;
    static constexpr double kRestZ = 10.0;
    static constexpr double kDuration = 0.25;

private:
    TextManager& mText;
};

}  // namespace lumenfold
