#pragma once

#include <array>

#include "base/Vec3.h"
#include "game/flow/camera/CameraTiltInput.h"
#include "game/play/GameInput.h"

namespace lumenfold {

class MusicFilters;
struct Constants;
struct Stage;

/// Moves the game camera: it swings away from the inputs in the point levels, eases toward the
/// distance that a screen asks for, and steps aside for a tutorial.
class CameraRig {
public:
    CameraRig(Constants& constants, Stage& stage, MusicFilters& filters)
        : mConstants(constants), mStage(stage), mFilters(filters) {}

    /// Asks for `percents.z` of the camera's full distance, and ends any tilt.
    void SetZoomPercents(Vec3 percents);
    /// The distance asked for, as a share of the full one. It does not wait for the easing.
    double ZoomRatio() const;
    /// Puts the camera at the distance asked for, at once.
    void OnScreenResize();

    /// Once a pass. While a tutorial has the camera, only the inputs' weights go on.
    void UpdateScreenTilt(GameInputs inputs, bool isTutorialRunning);
    /// Slides the camera to the right as `ratio` goes from 0 to 1.
    void SetCameraOffsetForTutorial(double ratio);

private:
    /// How far one input can pull the camera aside, in the mode in use.
    double TiltLimit() const;
    /// The pull of one input on each axis, from -1 to 1.
    Vec2 PullOf(const CameraTiltInput& input) const;
    double EasedDistance() const;

    Constants& mConstants;
    Stage& mStage;
    MusicFilters& mFilters;

    std::array<CameraTiltInput, 2> mCameraTiltInputs;
    Vec3 mCurrentCameraOffset;
    Vec3 mDesiredCameraPercents{0.0, 0.0, 1.0};
    double mDesiredCameraZ = 0.0;
};

}  // namespace lumenfold
