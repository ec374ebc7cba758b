/*
 * Takes a sound through two filters, a flanger and a gain stage, in place and in short runs. For
 * each run a Glide turns a target setting into a Ramp, which is handed to its stage. Glides,
 * filters and waves carry on from call to call, so the frames of a sound must come in order, each
 * once.
 */
#include "host/audio/dsp/Effects.h"

#include <algorithm>

namespace lumenfold::host {
namespace {

/// What a full pan takes from the far ear. Some is left, as one dead ear is harsh on headphones.
constexpr float kPanDepth = 0.85F;

// Only a pan to the right lowers this side: at gain 1 and pan 1 it gets 0.15, while the right ear
// keeps 1.
float leftGain(const Shape& shape) {
    return shape.gain * (1.0F - kPanDepth * std::max(shape.pan, 0.0F));
}

float rightGain(const Shape& shape) {
    return shape.gain * (1.0F - kPanDepth * std::max(-shape.pan, 0.0F));
}

Ramp operator*(Ramp a, Ramp b) {
    return {a.from * b.from, a.to * b.to};
}

}  // namespace

Effects::Effects(const Shape& shape)
    : mLowpassOctaves(shape.lowpass),
      mHighpassOctaves(shape.highpass),
      mFlangeDepth(shape.flange),
      mTremoloDepth(shape.tremolo),
      mLeftGain(leftGain(shape)),
      mRightGain(rightGain(shape)) {}

void Effects::process(std::span<Frame> frames, const Shape& target) {
    while (!frames.empty()) {
        // The flanger takes no more than this at once; 100 frames go as 64 and 36.
        const std::span<Frame> run = frames.first(std::min(frames.size(), kControlFrames));
        frames = frames.subspan(run.size());

        mLowpass.process(run, mLowpassOctaves.advance(target.lowpass, run.size()));
        mHighpass.process(run, mHighpassOctaves.advance(target.highpass, run.size()));
        mFlanger.process(run, mFlangeDepth.advance(target.flange, run.size()));
        applyGain(run, target);
    }
}

void Effects::applyGain(std::span<Frame> frames, const Shape& target) {
    Ramp left = mLeftGain.advance(leftGain(target), frames.size());
    Ramp right = mRightGain.advance(rightGain(target), frames.size());
    if (const Ramp depth = mTremoloDepth.advance(target.tremolo, frames.size());
        !depth.staysAt(0.0F)) {
        const Ramp dip = depth * mTremolo.advance(target.tremoloHertz, frames.size());
        const Ramp tremolo{1.0F - dip.from, 1.0F - dip.to};
        left = left * tremolo;
        right = right * tremolo;
    }
    if (left.staysAt(1.0F) && right.staysAt(1.0F)) {
        return;
    }

    const Frame step{left.stepOver(frames.size()), right.stepOver(frames.size())};
    Frame gain{left.from, right.from};
    for (Frame& frame : frames) {
        // Stepping first brings the last frame to `to`, where the next run sets out.
        gain += step;
        frame = frame * gain;
    }
}

}  // namespace lumenfold::host
