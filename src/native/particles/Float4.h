#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace lumenfold::native {

/// Four floats that the processor adds and multiplies as one. The compiler's own vector type, so
/// it needs no particular instruction set.
using Float4 = float __attribute__((vector_size(16)));

inline Float4 higherOf(Float4 a, Float4 b) {
    return a > b ? a : b;
}

inline Float4 magnitudeOf(Float4 lanes) {
    using Int4 = std::int32_t __attribute__((vector_size(16)));
    return std::bit_cast<Float4>(std::bit_cast<Int4>(lanes) & INT32_MAX);
}

/// The sines of angles in whole turns, to a thousandth, at a fraction of the cost of `std::sin`.
inline Float4 sinesOfTurns(Float4 turns) {
    // Adding this leaves a float no bits for a fraction, so it rounds to a whole number.
    constexpr float kRounder = 0x1.8p23F;
    const Float4 angle = turns - ((turns + kRounder) - kRounder);
    const Float4 parabola = angle * (8.0F - 16.0F * magnitudeOf(angle));
    return parabola * (0.775F + 0.225F * magnitudeOf(parabola));
}

// These three take x, y and z as a vector in space, whose fourth lane is 0.

inline float dot(Float4 a, Float4 b) {
    const Float4 products = a * b;
    return products[0] + products[1] + products[2];
}

inline Float4 cross(Float4 a, Float4 b) {
    const auto turned = [](Float4 v) { return __builtin_shufflevector(v, v, 1, 2, 0, 3); };
    return turned(a * turned(b) - turned(a) * b);
}

/// `vector` at length 1, or `fallback` when it is too short to have a direction.
inline Float4 directionOr(Float4 vector, Float4 fallback) {
    const float square = dot(vector, vector);
    return square > 1e-12F ? vector / std::sqrt(square) : fallback;
}

/// Each lane, from 0 to 1, as a byte from 0 to 255, in any type of four bytes.
template <typename Bytes>
Bytes packBytes(Float4 lanes) {
    const Float4 scaled = lanes * 255.0F + 0.5F;
#ifdef __SSE2__
    // The compiler does not find the instructions that clamp as they narrow.
    const __m128i shorts = _mm_packs_epi32(_mm_cvttps_epi32(scaled), __m128i{});
    return std::bit_cast<Bytes>(_mm_cvtsi128_si32(_mm_packus_epi16(shorts, shorts)));
#else
    using Byte4 = std::uint8_t __attribute__((vector_size(4)));
    const Float4 clamped = -higherOf(-higherOf(scaled, Float4{}), Float4{} - 255.0F);
    return std::bit_cast<Bytes>(__builtin_convertvector(clamped, Byte4));
#endif
}

}  // namespace lumenfold::native
