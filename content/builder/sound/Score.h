#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/Math.h"
#include "host/audio/Format.h"

namespace lumenfold::content {

/// Scores count time in steps: sixteenth notes at 128 beats a minute.
inline constexpr double kStepSeconds = 0.46875 / 4.0;
inline constexpr double kStepsPerBar = 16.0;

inline std::size_t framesIn(double steps) {
    return static_cast<std::size_t>(host::toFrames(steps * kStepSeconds));
}

/// A value that moves evenly from the start of something to its end.
struct Ramp {
    double from = 0.0;
    double to = 0.0;

    double at(double share) const { return Math::lerp(from, to, share); }
};

/// Where a part stands in the mix.
struct Channel {
    /// In decibels.
    Ramp gain;
    /// How bright the instrument plays, from 0 to 1.
    Ramp tone{0.5, 0.5};
    double pan = 0.0;
    double reverb = 0.0;
    double delay = 0.0;
    /// The share of its level that the part gives up to the kick.
    double duck = 0.0;
};

/// One note of one instrument.
struct Note {
    std::string instrument;
    double start = 0.0;
    double length = 0.0;
    double velocity = 1.0;
    /// MIDI note numbers: a note that slides begins at the pitch of the note before it.
    Ramp pitch;
    Channel channel;
};

/// What a section is for, which decides what it must join and how it is levelled.
enum class Role {
    /// Begins a track, after silence or after another track.
    opening,
    /// Follows the opening or any loop of its track, and leads to any loop or to the first build.
    loop,
    /// Leads only to the section written after it.
    build,
    /// Leads to the section written after it, or out of the track.
    chorus,
    /// Repeats by itself.
    cycle,
    /// Sounds once and dies away.
    single,
};

/// A stretch of a score that becomes one sound file.
struct Section {
    std::string name;
    /// The file, relative to the distribution.
    std::string path;
    Role role = Role::single;
    double start = 0.0;
    double length = 0.0;
    /// In LUFS. A cycle or a single has its own; the sections of a track are levelled together.
    double loudness = 0.0;

    bool standsAlone() const { return role == Role::cycle || role == Role::single; }
    double end() const { return start + length; }
};

/// One performance from end to end, so that every section begins in the tails of the one before.
struct Score {
    std::vector<Section> sections;
    std::vector<Note> notes;
};

}  // namespace lumenfold::content
