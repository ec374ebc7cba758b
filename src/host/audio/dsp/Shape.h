#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstddef>

namespace lumenfold::host {

/// The cut-offs at which the filters are open: the ends of hearing.
inline constexpr double kOpenLowpassHertz = 20000.0;
inline constexpr double kOpenHighpassHertz = 20.0;

/// What is done to a sound on its way to the mix. The defaults leave it untouched.
struct Shape {
    float gain = 1.0F;
    /// A factor on the speed of playing.
    float speed = 1.0F;
    /// The octaves by which each filter is closed.
    float lowpass = 0.0F;
    float highpass = 0.0F;
    /// Depths from 0 to 1.
    float flange = 0.0F;
    float tremolo = 0.0F;
    float tremoloHertz = 0.0F;
    /// From -1 (left) to 1 (right).
    float pan = 0.0F;
};

/// A shape that one thread writes while another reads it. The reader may see part of a change one
/// block before the rest, which no ear can tell.
class SharedShape {
public:
    SharedShape() { store({}); }

    void store(const Shape& shape) {
        const auto values = std::bit_cast<Values>(shape);
        for (std::size_t i = 0; i < kCount; ++i) {
            mValues[i].store(values[i], std::memory_order_relaxed);
        }
    }

    Shape load() const {
        Values values;
        for (std::size_t i = 0; i < kCount; ++i) {
            values[i] = mValues[i].load(std::memory_order_relaxed);
        }
        return std::bit_cast<Shape>(values);
    }

private:
    static constexpr std::size_t kCount = sizeof(Shape) / sizeof(float);
    using Values = std::array<float, kCount>;
    static_assert(std::atomic<float>::is_always_lock_free);

    std::array<std::atomic<float>, kCount> mValues;
};

}  // namespace lumenfold::host
