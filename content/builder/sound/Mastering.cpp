#include "builder/sound/Mastering.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <ebur128.h>
#include <fmt/core.h>

namespace lumenfold::content {
namespace {

using host::Frame;
using host::kSampleRate;

constexpr std::size_t kMillisecond = kSampleRate / 1000;

/// What the choruses of every track measure on average, in LUFS.
constexpr double kChorusLoudness = -14.8;
/// Far enough below -1 dBTP for the peaks between samples and those that the encoder adds.
constexpr double kCeilingDecibels = -2.8;
constexpr double kLimiterAttackFrames = 1.5 * kMillisecond;
constexpr double kLimiterReleaseFrames = 50.0 * kMillisecond;

/// A section's start is bent for less time than its end, to spare the attack of the first beat.
constexpr std::size_t kStartBlend = 2 * kMillisecond;
constexpr std::size_t kEndBlend = 15 * kMillisecond;
/// Short enough that leaving a track is heard as a cut on the beat and not as a gap before it.
constexpr std::size_t kExitFade = 4 * kMillisecond;
/// The share of a single's length over which what is left of its tail is faded out.
constexpr double kTailShare = 0.3;

double amplitudeOf(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

std::span<Frame> stretchOf(Recording& performance, const Section& section) {
    return std::span(performance).subspan(framesIn(section.start), framesIn(section.length));
}

/// Applies `decibels` of gain, and less around each peak that would pass the ceiling.
void amplify(std::span<Frame> sound, double decibels) {
    const double gain = amplitudeOf(decibels);
    const double ceiling = amplitudeOf(kCeilingDecibels) / gain;
    std::vector<double> reductions(sound.size());
    double reduction = 0.0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double peak = std::max(std::abs(sound[i].left), std::abs(sound[i].right));
        reduction = std::max(reduction * (1.0 - 1.0 / kLimiterReleaseFrames),
                             1.0 - ceiling / std::max(peak, ceiling));
        reductions[i] = reduction;
    }
    // Going backward, the gain sinks before each peak instead of jumping at it.
    reduction = 0.0;
    for (std::size_t i = sound.size(); i-- > 0;) {
        reduction = std::max(reduction * (1.0 - 1.0 / kLimiterAttackFrames), reductions[i]);
        sound[i] *= static_cast<float>(gain * (1.0 - reduction));
    }
}

Result<> level(const Score& score, Recording& performance) {
    double chorusSum = 0.0;
    int choruses = 0;
    for (const Section& section : score.sections) {
        const double loudness = measureLoudness(stretchOf(performance, section));
        if (!std::isfinite(loudness)) {
            return Failure{fmt::format("the section {} is silent", section.name)};
        }
        if (section.standsAlone()) {
            // A cycle is joined through the end of its first playing, which is levelled with it.
            const std::size_t lead = section.role == Role::cycle ? framesIn(section.length) : 0;
            amplify(std::span(performance)
                        .subspan(framesIn(section.start) - lead, lead + framesIn(section.length)),
                    section.loudness - loudness);
        } else if (section.role == Role::chorus) {
            chorusSum += loudness;
            ++choruses;
        }
    }
    if (choruses > 0) {
        amplify(performance, kChorusLoudness - chorusSum / choruses);
    }
    return {};
}

enum class Edge { start, end };

/// Turns one edge of `sound` gradually into `other`, which it equals at the very edge.
void blend(std::span<Frame> sound, Edge edge, std::span<const Frame> other) {
    const std::size_t size = other.size();
    const std::span<Frame> part = edge == Edge::start ? sound.first(size) : sound.last(size);
    for (std::size_t i = 0; i < size; ++i) {
        const auto depth = static_cast<double>(edge == Edge::start ? i : size - 1 - i);
        const double share = 0.5 + 0.5 * std::cos(Math::pi * depth / static_cast<double>(size));
        part[i] += (other[i] - part[i]) * static_cast<float>(share);
    }
}

void fade(std::span<Frame> sound, Edge edge, std::size_t frames) {
    blend(sound, edge, Recording(frames));
}

/// Gives one edge of `sound` the waveform that the performance has on that side of the step `seam`.
/// Every end that is joined to a seam then leads into every start that is.
void join(std::span<Frame> sound, Edge edge, std::span<const Frame> performance, double seam) {
    const std::size_t at = framesIn(seam);
    blend(sound, edge,
          edge == Edge::start ? performance.subspan(at, kStartBlend)
                              : performance.first(at).last(kEndBlend));
}

Recording cut(const Score& score, std::size_t index, Recording& performance) {
    const Section& section = score.sections[index];
    const std::span<const Frame> stretch = stretchOf(performance, section);
    Recording sound(stretch.begin(), stretch.end());

    // The verses of a track follow one another in any order, so all meet as the first two do.
    const double verseSeam = score.sections.front().end();
    const Role before = index == 0 ? Role::single : score.sections[index - 1].role;
    if (before == Role::loop) {
        join(sound, Edge::start, performance, verseSeam);
    } else if (before == Role::chorus) {
        fade(sound, Edge::start, kStartBlend);
    }

    // Different tracks have nothing in common but silence, so they meet there.
    switch (section.role) {
        case Role::opening:
            fade(sound, Edge::start, kStartBlend);
            break;
        case Role::loop:
            join(sound, Edge::end, performance, verseSeam);
            break;
        case Role::build:
            break;
        case Role::chorus:
            fade(sound, Edge::end, kExitFade);
            break;
        case Role::cycle:
            join(sound, Edge::end, performance, section.start);
            break;
        case Role::single:
            fade(sound, Edge::end, framesIn(section.length * kTailShare));
            break;
    }
    return sound;
}

}  // namespace

double measureLoudness(std::span<const Frame> sound) {
    constexpr std::size_t kWindow = 400 * kMillisecond;
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(2, kSampleRate, EBUR128_MODE_I), destroy);
    Recording padded(sound.begin(), sound.end());
    padded.resize(std::max(padded.size(), kWindow));
    ebur128_add_frames_float(meter.get(), &padded.front().left, padded.size());
    double loudness = 0.0;
    ebur128_loudness_global(meter.get(), &loudness);
    return loudness;
}

Result<std::vector<Recording>> master(const Score& score, Recording performance) {
    const Section& last = score.sections.back();
    if (performance.size() < framesIn(last.start) + framesIn(last.length)) {
        return Failure{"the performance is shorter than its score"};
    }
    if (const auto levelled = level(score, performance); !levelled) {
        return levelled.failure();
    }
    std::vector<Recording> sounds;
    for (std::size_t index = 0; index < score.sections.size(); ++index) {
        sounds.push_back(cut(score, index, performance));
    }
    return sounds;
}

}  // namespace lumenfold::content
