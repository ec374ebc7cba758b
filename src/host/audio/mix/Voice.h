#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "host/audio/Category.h"
#include "host/audio/Loop.h"
#include "host/audio/decode/ClipReader.h"
#include "host/audio/decode/Stream.h"
#include "host/audio/dsp/Effects.h"
#include "host/audio/dsp/Fader.h"
#include "host/audio/dsp/Resampler.h"
#include "host/audio/dsp/Shape.h"

namespace lumenfold::host {

/// Plays one sound at a time. An idle voice belongs to the script thread, which sets it up and
/// hands it to the mixer; the mixer hands it back when the sound is over. In between only the
/// shape and the wish to stop pass from one to the other.
class Voice {
public:
    struct Setup {
        /// Either a clip, with its loop if it has one, or a stream.
        std::shared_ptr<const Clip> clip;
        std::optional<Loop> loop;
        std::shared_ptr<Stream> stream;

        Category category = Category::Master;
        Shape shape;
    };

    // ---- For the script thread

    bool isBusy() const { return mIsBusy.load(std::memory_order_acquire); }
    /// Busy, and not told to stop.
    bool isPlaying() const { return isBusy() && mFadePace.load(std::memory_order_relaxed) == 0.0F; }
    std::uint64_t serial() const { return mSerial; }

    /// The voice must be idle.
    void start(Setup setup, std::uint64_t serial);
    void setShape(const Shape& shape) { mShape.store(shape); }
    /// Fades out. A later call can only make the fade shorter.
    void stop(double fadeSeconds);
    /// Lets go of the sound if it is over, which the mixer may not do.
    void collect();

    // ---- For the mixer

    /// Adds the next frames to `block`, if the voice is busy with a sound of that category.
    void mixInto(std::span<Frame> block, Category category);

private:
    /// What only the mixer touches while the voice is busy.
    struct Playing {
        explicit Playing(const Shape& shape) : speed(shape.speed), effects(shape) {}

        Glide speed;
        Resampler resampler;
        Effects effects;
        Fader fader;
    };

    /// Whether there is more to come.
    bool play(std::span<Frame> block);

    std::uint64_t mSerial = 0;
    Category mCategory = Category::Master;
    std::optional<ClipReader> mClipReader;
    std::shared_ptr<Stream> mStream;
    std::optional<Playing> mPlaying;

    SharedShape mShape;
    /// 0 until the voice is told to stop.
    std::atomic<float> mFadePace = 0.0F;
    std::atomic<bool> mIsBusy = false;
};

}  // namespace lumenfold::host
