#pragma once

namespace lumenfold {

/// Red, green, blue and alpha from 0 to 1. The colour is not multiplied by the alpha.
struct Color {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;

    constexpr bool operator==(const Color&) const = default;

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    /// Red, green and blue multiplied by `factor`; the alpha stays.
    constexpr Color scaled(double factor) const { return {r * factor, g * factor, b * factor, a}; }

    /// This colour tinted by another.
    constexpr Color operator*(Color tint) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }
};

inline constexpr Color kWhite{1.0, 1.0, 1.0, 1.0};
inline constexpr Color kBlack{0.0, 0.0, 0.0, 1.0};
inline constexpr Color kTransparent{0.0, 0.0, 0.0, 0.0};

}  // namespace lumenfold
