#pragma once

#include <string_view>

#include "game/music/AudioManager.h"
#include "native/shapes/ShapeProp.h"

namespace lumenfold {

struct Stage;

/// A place beside the ring to put a finger: two arcs that turn against each other, and whirl, light
/// up and sound when a charge comes near.
class TouchTarget {
public:
    /// The left target mirrors the right one.
    enum class Side { Left = -1, Right = 1 };

    TouchTarget(const Constants& constants, AudioManager& audio, Side side)
        : mConstants(constants), mAudio(audio), mSide(side) {}

    void Init(Stage& stage);
    /// Places the arcs at their full size.
    void UpdateSize();
    /// Shows the arcs and starts the sound.
    void Enable();
    void Disable();
    /// `size` is the share of their full radii that the arcs have.
    void Update(double size);
    /// Excites the target if `charge` is near it, and says whether it is.
    bool NoticeCharge(Vec2 charge);

    Vec2 Center() const { return mCenter; }

private:
    struct Arc {
        /// Keeps the angles within a turn of 0.
        void Turn(double radians);

        /// In ring radii.
        double innerRadius;
        double outerRadius;
        double startAngle = 0.0;
        native::ShapeProp prop{};
    };

    void SetRadii(double size);
    void SetSpinSpeed(double speed) const;

    const Constants& mConstants;
    AudioManager& mAudio;
    Side mSide;
    Vec2 mCenter;
    Arc mOuter{.innerRadius = 0.25, .outerRadius = 0.3};
    Arc mInner{.innerRadius = 0.17, .outerRadius = 0.2};
    SoundHandle mPropSound;
    /// How near a charge has been lately, from 0 to 1.
    double mPropNearbyAmount = 0.0;
};

}  // namespace lumenfold
