/*
 * Makes stereo test sounds, combines or encodes them, and measures them. The measures take spans,
 * so between can hand them a part of a sound without copying it. between and amplitudeAt convert
 * time at the default rate, so a tone made at another rate is not measured at its own times or
 * frequency.
 */
#include "support/audio/Samples.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <stdexcept>

#include "base/Math.h"
#include "base/Random.h"
#include "builder/sound/vorbis/Vorbis.h"
#include "host/audio/decode/VorbisFile.h"

namespace lumenfold::test {

using host::Frame;

Samples tone(double hertz, double seconds, double amplitude, int sampleRate) {
    Samples sound(host::toFrames(seconds, sampleRate));
    for (int i = 0; i < std::ssize(sound); ++i) {
        const double sample = amplitude * std::sin(Math::twoPi * hertz * i / sampleRate);
        sound[i] = Frame{1.0F, 1.0F} * static_cast<float>(sample);
    }
    return sound;
}

Samples noise(double seconds, double amplitude) {
    Samples sound(host::toFrames(seconds));
    // Seeded with the length, so two noises of equal length and amplitude are identical, and
    // layering them doubles the sound instead of mixing two independent ones.
    Random random(sound.size());
    for (Frame& frame : sound) {
        frame.left = static_cast<float>(Math::randomFloat(random, -amplitude, amplitude));
        frame.right = static_cast<float>(Math::randomFloat(random, -amplitude, amplitude));
    }
    return sound;
}

Samples layered(const std::vector<Samples>& sounds) {
    Samples sum;
    for (const Samples& sound : sounds) {
        // The sum grows to the longest sound so far and never shrinks; 3 frames layered with 5
        // give 5, the last 2 from the longer alone.
        sum.resize(std::max(sum.size(), sound.size()));
        host::addTo(sum, sound);
    }
    return sum;
}

Samples joined(const std::vector<Samples>& sounds) {
    Samples row;
    for (const Samples& sound : sounds) {
        row.insert(row.end(), sound.begin(), sound.end());
    }
    return row;
}

std::string oggVorbis(const Samples& sound, int sampleRate, int channels) {
    return content::encodeVorbis(sound, sampleRate, channels);
}

std::span<const Frame> between(const Samples& sound, double from, double to) {
    // Only the end is checked; from must lie between 0 and to.
    if (host::toFrames(to) > std::ssize(sound)) {
        throw std::logic_error("the sound is not that long");
    }
    return {sound.begin() + host::toFrames(from), sound.begin() + host::toFrames(to)};
}

// Correlates the sound with a turning unit vector, which is one bin of a Fourier transform. A sine
// of amplitude 0.25 over 1000 frames sums to about 0.25 * 1000 / 2 = 125, and 2 * 125 / 1000 gives
// 0.25 back. The span must not be empty, as the sum is divided by its length.
double amplitudeAt(std::span<const Frame> sound, double hertz, float Frame::*ear) {
    const auto count = static_cast<double>(sound.size());
    std::complex<double> sum;
    for (int i = 0; i < std::ssize(sound); ++i) {
        // A Hann window fades both ends, so other frequencies that do not fit whole cycles leak
        // less into the result. Its mean is 1, so it needs no correction.
        const double window = 1.0 - std::cos(Math::twoPi * i / count);
        sum +=
            std::polar(1.0, Math::twoPi * hertz * host::toSeconds(i)) * (window * (sound[i].*ear));
    }
    return 2.0 * std::abs(sum) / count;
}

double peak(std::span<const Frame> sound) {
    float highest = 0.0F;
    for (const Frame frame : sound) {
        highest = std::max({highest, std::abs(frame.left), std::abs(frame.right)});
    }
    return highest;
}

double steepestStep(std::span<const Frame> sound) {
    Samples steps;
    // Starts at the second frame, so fewer than two frames give no steps and a result of 0.
    for (std::size_t i = 1; i < sound.size(); ++i) {
        steps.push_back(sound[i] - sound[i - 1]);
    }
    return peak(steps);
}

std::vector<host::Frame> decodeFile(const std::string& systemPath) {
    Result<host::VorbisFile> file = host::VorbisFile::open(systemPath);
    std::vector<host::Frame> frames(file ? file->length() : 0);
    // A file that did not open stops the test at its first half, so read is never called on it.
    if (!file || !file->read(frames)) {
        throw std::runtime_error(systemPath + " cannot be decoded");
    }
    return frames;
}

}  // namespace lumenfold::test
