#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/audio/Format.h"

namespace lumenfold::test {

using Samples = std::vector<host::Frame>;

/// A sine, the same in both ears.
Samples tone(double hertz, double seconds, double amplitude = 0.25,
             int sampleRate = host::kSampleRate);
/// White noise, different in each ear.
Samples noise(double seconds, double amplitude = 0.25);
/// Sounds at once, and sounds in a row.
Samples layered(const std::vector<Samples>& sounds);
Samples joined(const std::vector<Samples>& sounds);

/// The bytes of an Ogg Vorbis file. One channel holds the left ear.
std::string oggVorbis(const Samples& sound, int sampleRate = host::kSampleRate, int channels = 2);

/// The part of a sound between two times.
std::span<const host::Frame> between(const Samples& sound, double from, double to);

/// The amplitude of the sine of that frequency in one ear.
double amplitudeAt(std::span<const host::Frame> sound, double hertz,
                   float host::Frame::*ear = &host::Frame::left);
double peak(std::span<const host::Frame> sound);
/// The largest step from one sample to the next, which a click makes large.
double steepestStep(std::span<const host::Frame> sound);

/// All of a sound file, exactly as a stream gives it.
std::vector<host::Frame> decodeFile(const std::string& systemPath);

}  // namespace lumenfold::test
