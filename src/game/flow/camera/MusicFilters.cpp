/*
 * Maps the camera's tilt to music effects in two stages. `FollowTilt` only sets targets, and
 * `UpdateDSPValues` moves the values toward them at a fixed rate and sends those that were still
 * on their way, so a jump in the tilt is never heard as one.
 */
#include "game/flow/camera/MusicFilters.h"

#include <cmath>

#include "base/Math.h"
#include "game/music/AudioManager.h"

namespace lumenfold {
namespace {

/// World units of vertical tilt that leave the music untouched.
constexpr double kDeadBand = 20.0;

double BeyondDeadBand(double offset, double limit) {
    // Starts from zero at the edge of the band: with a limit of 100, an offset of 60 gives 40 / 80
    // = 0.5. Checking the limit as well keeps the divisor positive.
    return offset > kDeadBand && limit > kDeadBand ? (offset - kDeadBand) / (limit - kDeadBand)
                                                   : 0.0;
}

}  // namespace

void MusicFilters::FollowTilt(CameraTiltMode mode, Vec2 offset, double limit) {
    if (!mAudio.HasEventSystem()) {
        return;
    }
    if (mode == GameCameraTiltModeTiltHoriz || mode == GameCameraTiltModeTiltBoth) {
        mPan.target = -offset.x / limit;
        mHighPass.target = std::abs(offset.x / limit);
    }
    if (mode == GameCameraTiltModeTiltVert || mode == GameCameraTiltModeTiltBoth) {
        mHighPass.target = BeyondDeadBand(offset.y, limit);
        // The opposite sign means that at most one of these two vertical targets is above zero.
        mLowPass.target = BeyondDeadBand(-offset.y, limit);
    }
    if (mode == GameCameraTiltModeNone || mode == GameCameraTiltModeTiltBothNoAudio) {
        mHighPass.target = mLowPass.target = mFlange.target = mPan.target = 0.0;
    }
}

void MusicFilters::UpdateDSPValues(double seconds) {
    if (mHighPass.Advance(seconds)) {
        mAudio.SetMusicParameter("highpass", mHighPass.value);
    }
    if (mLowPass.Advance(seconds)) {
        mAudio.SetMusicParameter("lowpass", mLowPass.value);
    }
    if (mFlange.Advance(seconds)) {
        mAudio.SetMusicParameter("flange", mFlange.value);
    }
    if (mPan.Advance(seconds)) {
        mAudio.SetMusicPan(mPan.value);
    }
}

bool MusicFilters::Control::Advance(double seconds) {
    // Compared before the step, so the step that reaches the target is still sent.
    const bool isMoving = value != target;
    value = Math::approach(value, target, rate * seconds);
    return isMoving;
}

}  // namespace lumenfold
