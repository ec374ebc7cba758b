#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/looks/frame/GoodHitStyle.h"
#include "native/ambient/WindDeck.h"

namespace lumenfold {

/// See `Constants` for what each colour paints. Components above 1 are passed on as they are.
struct PhasePalette {
    Color BGColor = kBlack;
    Color Color1;
    Color Color2;
    Color Color3;
    std::optional<Color> SpecialColor;
};

struct GridStyle {
    Color color;
    double pointWidth = 1.0;
    double springK = 1.0;
    double springDampen = 0.0;
};

struct ChargeFieldStyle {
    /// A field that is off still gets its settings.
    bool isOn = true;
    Color color;
    double restoreScalar = 1.0;
    double smallestWidth = 1.0;
    double largestWidth = 1.0;
    std::optional<double> activatedDistance;
};

/// The box in which the wind's points are released.
struct WindBox {
    Vec3 corner;
    Vec3 oppositeCorner;
    /// Whether x and y count half widths and half heights of the drawing area, not world units.
    bool followsArea = false;

    static constexpr WindBox OverArea(double z) { return {{-1.0, -1.0, z}, {1.0, 1.0, z}, true}; }
    static constexpr WindBox AlongBottom(double z) { return {{-1.0, 1.0, z}, {1.0, 1.0, z}, true}; }
    static constexpr WindBox At(Vec3 point) { return {point, point, false}; }
};

using WindDirection = native::WindDeck::Direction;

enum class WindLayer { Unchanged, Background, Game };

struct WindStyle {
    /// A wind that is off still gets its settings.
    bool isOn = true;
    WindLayer layer = WindLayer::Unchanged;
    Color color;
    std::optional<WindBox> box;
    double pointWidth = 1.0;
    WindDirection direction;
    double frequency = 0.0;
};

struct AudioRingStyle {
    double scale = 1.0;
    double maxScale = 1.0;
    Color color;
};

/// A particle effect on the ring's axis that runs as long as the phase.
struct Decoration {
    std::string_view path;
    std::optional<Color> tint;
    double z = 0.0;
};

struct FingerStyle {
    std::string_view path;
    std::optional<Color> tint;
};

struct ScoreGlowStyle {
    Color color;
    /// How far the glows pulse with the music; without it they stand still.
    std::optional<double> bumpScale;
};

/// All that one phase of a look switches on. A layer, glow or effect that it leaves out is off; a
/// setting that it leaves out stays as an earlier look left it.
struct PhaseStyle {
    PhasePalette palette;
    std::optional<GridStyle> grid;
    std::optional<ChargeFieldStyle> chargeField;
    std::optional<WindStyle> wind;
    std::optional<AudioRingStyle> audioRing;
    const GoodHitStyle* goodHit = nullptr;
    /// Makes the accumulation layer that of the decorations, and of later effects.
    bool selectsAccumLayer = false;
    std::span<const Decoration> decorations;
    std::optional<FingerStyle> fingers;
    std::optional<Color> glowRing;
    std::optional<ScoreGlowStyle> scoreGlow;
};

}  // namespace lumenfold
