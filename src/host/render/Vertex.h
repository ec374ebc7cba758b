#pragma once

#include <cstdint>
#include <span>

#include "base/Color.h"
#include "base/Vec3.h"

namespace lumenfold::host {

/// A colour as a vertex carries it.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const PackedColor&) const = default;

    /// Components outside 0 to 1 are clamped.
    static constexpr PackedColor of(Color color) {
        const auto pack = [](double value) {
            return static_cast<std::uint8_t>(
                value > 0.0 ? (value < 1.0 ? value * 255.0 + 0.5 : 255.0) : 0.0);
        };
        return {pack(color.r), pack(color.g), pack(color.b), pack(color.a)};
    }

    constexpr Color unpacked() const { return {r / 255.0, g / 255.0, b / 255.0, a / 255.0}; }
};

/// The one vertex layout. Texture coordinates run from the top left of a picture.
struct Vertex {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;
    float u = 0.0F;
    float v = 0.0F;
    PackedColor color;

    static constexpr Vertex at(Vec3 position, Vec2 uv = {}, PackedColor color = {}) {
        return {static_cast<float>(position.x), static_cast<float>(position.y),
                static_cast<float>(position.z), static_cast<float>(uv.x),
                static_cast<float>(uv.y),       color};
    }

    constexpr Vec3 position() const { return {x, y, z}; }
};

/// Room for triangles in the draw list.
struct Triangles {
    std::span<Vertex> vertices;
    /// Three for each triangle; `firstIndex` stands for the first of `vertices`.
    std::span<std::uint32_t> indices;
    std::uint32_t firstIndex = 0;
};

}  // namespace lumenfold::host
