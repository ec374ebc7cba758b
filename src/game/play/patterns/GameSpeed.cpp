#include "game/play/patterns/GameSpeed.h"

#include <algorithm>
#include <array>
#include <limits>

namespace lumenfold {
namespace {

struct SpeedBand {
    int lastLevel;
    double enterTime;
    double calmSpeed;
    double peakSpeed;
};

constexpr int kAnyLevel = std::numeric_limits<int>::max();

constexpr std::array kSpeedBands{
    SpeedBand{.lastLevel = 2, .enterTime = 0.75, .calmSpeed = 1.0, .peakSpeed = 1.5},
    SpeedBand{.lastLevel = 4, .enterTime = 0.65, .calmSpeed = 1.2, .peakSpeed = 1.7},
    SpeedBand{.lastLevel = 6, .enterTime = 0.6, .calmSpeed = 1.4, .peakSpeed = 1.9},
    SpeedBand{.lastLevel = 8, .enterTime = 0.55, .calmSpeed = 1.6, .peakSpeed = 2.1},
    SpeedBand{.lastLevel = kAnyLevel, .enterTime = 0.5, .calmSpeed = 1.8, .peakSpeed = 2.5},
};

/// Full mix's step from the time when its ramp reaches zero, three ramps in: a note must still
/// take some time to enter, and a hold some time to be held.
constexpr double kFullMixLastEnterTime = 0.001;

constexpr double Ramp(double low, double high, double ratio) {
    return low + (high - low) * ratio;
}

}  // namespace

GameSpeed GameSpeed::ForLevel(int level, double intensity) {
    const SpeedBand& band =
        *std::ranges::lower_bound(kSpeedBands, level, {}, &SpeedBand::lastLevel);
    return {.mBasePatternStep = band.enterTime,
            .mPatternSpeed = Ramp(band.calmSpeed, band.peakSpeed, intensity)};
}

GameSpeed GameSpeed::ForFullMix(double playTime) {
    const SpeedBand& first = kSpeedBands.front();
    const SpeedBand& last = kSpeedBands.back();
    const double ratio = playTime / kFullMixRampTime;
    const double step = Ramp(first.enterTime, last.enterTime, ratio);
    return {.mBasePatternStep = step > 0.0 ? step : kFullMixLastEnterTime,
            .mPatternSpeed = Ramp(first.calmSpeed, last.peakSpeed, ratio)};
}

}  // namespace lumenfold
