#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Result.h"
#include "host/audio/Format.h"

namespace lumenfold::host {

/// A sound that is decoded whole.
struct Clip {
    /// Half the size of a `Frame`. It reaches twice full scale, which a lossy codec overshoots.
    struct PackedFrame {
        static constexpr float kFullScale = 16384.0F;

        static PackedFrame of(Frame frame);
        Frame unpacked() const {
            return Frame{static_cast<float>(left), static_cast<float>(right)} * (1.0F / kFullScale);
        }

        std::int16_t left = 0;
        std::int16_t right = 0;
    };

    static Result<Clip> load(const std::string& systemPath);

    std::vector<PackedFrame> frames;
    int sampleRate = kSampleRate;
};

}  // namespace lumenfold::host
