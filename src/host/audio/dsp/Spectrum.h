#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

struct kiss_fftr_state;

namespace lumenfold::host {

class History;

/// Splits the latest 43 ms of a sound into bands of equal width in octaves.
///
/// A level is proportional to amplitude and does not depend on the number of bands: pink noise
/// reads the same in each of 64 as in a single one. Music at -14 LUFS reads about 0.05.
class Spectrum {
public:
    static constexpr double kLowestHertz = 30.0;
    static constexpr double kHighestHertz = 16000.0;

    explicit Spectrum(const History& history);

    /// One level for each element, from low to high frequency.
    void read(std::span<double> levels);

private:
    static constexpr std::size_t kWindow = 2048;
    static constexpr std::size_t kBins = kWindow / 2 + 1;

    void analyse(std::uint64_t end);
    double powerBelow(double hertz) const;

    const History& mHistory;
    std::unique_ptr<kiss_fftr_state, void (*)(void*)> mTransform;
    std::array<float, kWindow> mTaper{};
    /// The power in all bins before each one.
    std::array<double, kBins + 1> mPowerBefore{};
    std::uint64_t mAnalysedUpTo = 0;
};

}  // namespace lumenfold::host
