#pragma once

#include <cstdint>

#include "base/Color.h"

namespace lumenfold::host {

/// A colour as a vertex carries it.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Components outside 0 to 1 are clamped.
    static constexpr PackedColor of(Color color) {
        const auto pack = [](double value) {
            return static_cast<std::uint8_t>(
                value > 0.0 ? (value < 1.0 ? value * 255.0 + 0.5 : 255.0) : 0.0);
        };
        return {pack(color.r), pack(color.g), pack(color.b), pack(color.a)};
    }
};

/// The one vertex layout. Texture coordinates run from the top left of a picture.
struct Vertex {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    float u = 0.0F;
    float v = 0.0F;
    PackedColor color;
};

}  // namespace lumenfold::host
