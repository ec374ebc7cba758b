/*
 * Turns two touch positions and a requested zoom into the camera's place. Each pass adopts the
 * desired tilt mode, derives from it how far an input may pull, adds up both pulls and moves the
 * current offset toward the sum at a limited speed. The camera is then turned to that offset, and
 * the music filters get the same offset and limit. Without tilt the distance eases toward the zoom
 * asked for; with tilt it is the full distance.
 */
#include "game/flow/camera/CameraRig.h"

#include "base/Math.h"
#include "game/Constants.h"
#include "game/flow/camera/MusicFilters.h"
#include "game/scene/Stage.h"
#include "native/bridge/CVZel.h"

namespace lumenfold {
namespace {

/// World units a second.
constexpr double kCameraOffsetSpeed = 1000.0;
/// Shares of the camera's distance. The screen is less high than wide, and so is the tilt.
constexpr double kCameraTiltMaxHoriz = 0.25;
constexpr double kCameraTiltMaxVert = 0.125;
/// Camera distances a second.
constexpr double kDesiredCameraSpeed = 2.0;
/// The share of half the drawing width by which a tutorial makes room for its label.
constexpr double kTutorialOffset = 0.1;

}  // namespace

void CameraRig::SetZoomPercents(Vec3 percents) {
    // The shares are kept, though only z is used, so that `OnScreenResize` can work out the
    // distance anew from the stage's full distance.
    mDesiredCameraPercents = percents;
    mDesiredCameraZ = mStage.mGameCameraZDistance * percents.z;
    mConstants.GameCameraTiltDesiredMode = GameCameraTiltModeNone;
}

double CameraRig::ZoomRatio() const {
    return mDesiredCameraZ / mStage.mGameCameraZDistance;
}

void CameraRig::OnScreenResize() {
    mDesiredCameraZ = mStage.mGameCameraZDistance * mDesiredCameraPercents.z;
    mStage.mGameCamera.setLocation(0.0, 0.0, mDesiredCameraZ);
}

void CameraRig::UpdateScreenTilt(GameInputs inputs, bool isTutorialRunning) {
    // Must come first: `TiltLimit` and `PullOf` read the mode just adopted here, not the desired
    // one.
    const auto mode = mConstants.GameCameraTiltMode = mConstants.GameCameraTiltDesiredMode;
    const double limit = TiltLimit();

    Vec3 desiredOffset{0.0, 0.0, mStage.mGameCameraZDistance};
    for (std::size_t i = 0; i < mCameraTiltInputs.size(); ++i) {
        CameraTiltInput& tiltInput = mCameraTiltInputs[i];
        if (inputs[i].IsTouched()) {
            tiltInput.Update(inputs[i].Position(), mConstants.FrameStep);
        } else {
            tiltInput.NoInput(mConstants.FrameStep);
        }
        // Subtracting swings the camera away from the touch, and the pulls add up. At a full
        // distance of 1000 in horizontal mode the limit is 250, so two inputs fully to the right
        // give an x of -500.
        desiredOffset -= Vec3(PullOf(tiltInput) * limit, 0.0);
    }
    if (isTutorialRunning) {
        return;
    }

    const double step = kCameraOffsetSpeed * mConstants.FrameStep;
    const auto [direction, gap] = Math::normalize3DGetLength(desiredOffset - mCurrentCameraOffset);
    // The last step lands exactly on the goal instead of overshooting, which also covers a gap of
    // zero.
    mCurrentCameraOffset = gap > step ? mCurrentCameraOffset + direction * step : desiredOffset;

    const double distance = mode == GameCameraTiltModeNone ? EasedDistance() : desiredOffset.z;
    native::CVZel::RotateCameraTowardPoint(mStage.mGameCamera, mCurrentCameraOffset, distance);
    // Tests whether a mode is set at all. The mode for no tilt passes too, and has to, because
    // that call brings the filters back to zero.
    if (mode) {
        mFilters.FollowTilt(*mode, mCurrentCameraOffset.xy(), limit);
    }
}

void CameraRig::SetCameraOffsetForTutorial(double ratio) {
    Vec3 location = mStage.mGameCamera.location();
    location.x = kTutorialOffset * mConstants.ValidDrawHalfWidth * ratio;
    mStage.mGameCamera.setLocation(location);
}

double CameraRig::TiltLimit() const {
    const CameraTiltMode mode = mConstants.GameCameraTiltMode.value_or(GameCameraTiltModeNone);
    if (mode == GameCameraTiltModeNone) {
        return 0.0;
    }
    return mStage.mGameCameraZDistance *
           (mode == GameCameraTiltModeTiltVert ? kCameraTiltMaxVert : kCameraTiltMaxHoriz);
}

Vec2 CameraRig::PullOf(const CameraTiltInput& input) const {
    const auto pull = [&input](double coordinate, double reach) {
        // The weight applies before the clamp, so a touch beyond the reach can pull fully before
        // it has faded in: 600 over a reach of 400 at weight 0.5 gives 0.75.
        return Math::pin(coordinate / reach * input.mActiveAmount, -1.0, 1.0);
    };
    const double halfHeight = mConstants.ValidDrawHalfHeight;
    switch (mConstants.GameCameraTiltMode.value_or(GameCameraTiltModeNone)) {
        case GameCameraTiltModeNone:
            break;
        case GameCameraTiltModeTiltHoriz:
            return {pull(input.mPosition.x, mConstants.ValidDrawHalfWidth), 0.0};
        case GameCameraTiltModeTiltVert:
            return {0.0, pull(input.mPosition.y, halfHeight)};
        case GameCameraTiltModeTiltBoth:
        case GameCameraTiltModeTiltBothNoAudio: {
            const auto [direction, length] = Math::normalizeGetLength(input.mPosition);
            // Limits the touch to a circle, so that a diagonal pulls no harder than a straight
            // line. With a half height of 300, the point (400, 300) has length 500, becomes (240,
            // 180) and pulls by 0.8 and 0.6.
            const Vec2 point = length > halfHeight ? direction * halfHeight : input.mPosition;
            return {pull(point.x, halfHeight), pull(point.y, halfHeight)};
        }
    }
    return {};
}

double CameraRig::EasedDistance() const {
    const double step = kDesiredCameraSpeed * mStage.mGameCameraZDistance * mConstants.FrameStep;
    return Math::approach(mStage.mGameCamera.location().z, mDesiredCameraZ, step);
}

}  // namespace lumenfold
