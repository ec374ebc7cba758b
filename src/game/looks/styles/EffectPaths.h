/*
 * Names shared particle files as compile-time constants, so that the looks can put them in their
 * own constexpr tables. The views point at string literals, which last for the whole run, so
 * copies of them stay valid.
 */
#pragma once

#include <string_view>

// The particle effects that several looks use. The "Alpha" ones cover instead of adding light, and
// so show on a bright background.

namespace lumenfold {

// These four work as a set: the build phase shows the first, and the bonus shows the other three
// together.
inline constexpr std::string_view kRingBuild = "Effects/Particles/Ring/RingBuild.particles";
inline constexpr std::string_view kRingShockwave = "Effects/Particles/Ring/RingShockwave.particles";
inline constexpr std::string_view kRingBurstEmbers =
    "Effects/Particles/Ring/RingBurstEmbers.particles";
inline constexpr std::string_view kRingFlash = "Effects/Particles/Ring/RingFlash.particles";

inline constexpr std::string_view kRingBuildAlpha =
    "Effects/Particles/Ring/RingBuildAlpha.particles";
inline constexpr std::string_view kRingShockwaveAlpha =
    "Effects/Particles/Ring/RingShockwaveAlpha.particles";
inline constexpr std::string_view kRingBurstEmbersAlpha =
    "Effects/Particles/Ring/RingBurstEmbersAlpha.particles";
inline constexpr std::string_view kRingFlashAlpha =
    "Effects/Particles/Ring/RingFlashAlpha.particles";
inline constexpr std::string_view kBlipFlareAlphaBlend =
    "Effects/Particles/Bursts/BlipFlareAlphaBlend.particles";

inline constexpr std::string_view kBlinkingStars =
    "Effects/Particles/Backgrounds/BlinkingStars.particles";
// The looks that use this one pass their own colour with it, whatever the path says.
inline constexpr std::string_view kSoftGlowFingers =
    "Effects/Particles/Fingers/SoftGlowGreen.particles";

}  // namespace lumenfold
