#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

#include "host/audio/Format.h"

namespace lumenfold::host {

/// The latest samples of a sound, in mono. The mixer writes while another thread looks on; a reader
/// that is overtaken sees some newer samples, and nothing worse.
class History {
public:
    static constexpr std::size_t kCapacity = 4096;

    void write(std::span<const Frame> frames) {
        std::uint64_t count = mCount.load(std::memory_order_relaxed);
        for (const Frame frame : frames) {
            mSamples[count++ % kCapacity].store(0.5F * (frame.left + frame.right),
                                                std::memory_order_relaxed);
        }
        mCount.store(count, std::memory_order_release);
    }

    /// The samples written so far.
    std::uint64_t count() const { return mCount.load(std::memory_order_acquire); }

    /// Fills `samples` with those that lead up to the count `end`; silence lies before the first.
    void read(std::uint64_t end, std::span<float> samples) const {
        std::uint64_t index = end - samples.size();
        for (float& sample : samples) {
            sample = mSamples[index++ % kCapacity].load(std::memory_order_relaxed);
        }
    }

private:
    std::array<std::atomic<float>, kCapacity> mSamples{};
    std::atomic<std::uint64_t> mCount = 0;
};

}  // namespace lumenfold::host
