#pragma once

#include <cstddef>
#include <cstdint>

namespace lumenfold::host {

/// How many sounds can play at once, besides the section queue.
inline constexpr std::size_t kMaxVoices = 64;

/// Names one use of a voice, so that it can't be mistaken for the next use of the same voice.
struct VoiceId {
    std::size_t slot = 0;
    /// Counts the sounds started, from 1.
    std::uint64_t serial = 0;
};

}  // namespace lumenfold::host
