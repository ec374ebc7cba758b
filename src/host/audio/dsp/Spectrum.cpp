#include "host/audio/dsp/Spectrum.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include <kiss_fftr.h>

#include "host/audio/dsp/History.h"

namespace lumenfold::host {
namespace {

/// Loud music has an RMS of about 0.133, which is to read 0.05.
constexpr double kLevelPerRms = 0.375;
/// The mean square of the Hann window.
constexpr double kTaperPower = 0.375;

}  // namespace

Spectrum::Spectrum(const History& history)
    : mHistory(history), mTransform(kiss_fftr_alloc(kWindow, 0, nullptr, nullptr), std::free) {
    static_assert(kWindow + kMaxBlockFrames <= History::kCapacity);
    for (std::size_t i = 0; i < kWindow; ++i) {
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(i) / kWindow;
        mTaper[i] = static_cast<float>(0.5 - 0.5 * std::cos(angle));
    }
}

void Spectrum::read(std::span<double> levels) {
    if (const std::uint64_t end = mHistory.count(); end != mAnalysedUpTo) {
        analyse(end);
    }

    const auto bandCount = static_cast<double>(levels.size());
    const double bandRatio = std::pow(kHighestHertz / kLowestHertz, 1.0 / bandCount);
    double edge = kLowestHertz;
    for (double& level : levels) {
        const double power = powerBelow(edge * bandRatio) - powerBelow(edge);
        level = kLevelPerRms * std::sqrt(std::max(power, 0.0) * bandCount);
        edge *= bandRatio;
    }
}

void Spectrum::analyse(std::uint64_t end) {
    mAnalysedUpTo = end;

    std::array<float, kWindow> samples;
    mHistory.read(end, samples);
    for (std::size_t i = 0; i < kWindow; ++i) {
        samples[i] *= mTaper[i];
    }
    std::array<kiss_fft_cpx, kBins> bins;
    kiss_fftr(mTransform.get(), samples.data(), bins.data());

    // With this factor the bins add up to the mean square of the sound. Each stands for its mirror
    // image too, hence the 2.
    constexpr double kNormalise = 2.0 / (kTaperPower * kWindow * kWindow);
    for (std::size_t i = 0; i < kBins; ++i) {
        const double power = bins[i].r * bins[i].r + bins[i].i * bins[i].i;
        mPowerBefore[i + 1] = mPowerBefore[i] + power * kNormalise;
    }
}

// The lowest bands are narrower than a bin, so a bin's power is taken as spread over its width.
double Spectrum::powerBelow(double hertz) const {
    const double position = hertz * kWindow / kSampleRate + 0.5;
    const auto bin = static_cast<std::size_t>(position);
    return std::lerp(mPowerBefore[bin], mPowerBefore[bin + 1], position - std::floor(position));
}

}  // namespace lumenfold::host
