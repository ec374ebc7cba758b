#pragma once

#include <cstdint>
#include <optional>

namespace lumenfold::host {

/// The part of a sound that repeats, in seconds within its file. The sound plays from its beginning
/// into the loop.
struct Loop {
    struct Frames {
        std::int64_t start = 0;
        std::int64_t end = 0;
    };

    double start = 0.0;
    /// The end of the file when absent.
    std::optional<double> end;

    /// The loop within a file of `length` frames. Where that leaves nothing, the whole file.
    Frames within(std::int64_t length, int sampleRate) const;
};

}  // namespace lumenfold::host
