#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "host/audio/Category.h"
#include "host/audio/Loop.h"

namespace lumenfold::host {

/// What the event project says of one event. docs/sound-events.md describes the fields.
struct EventDefinition {
    static constexpr std::size_t kMaxParameters = 4;
    /// Decibels at or below this are silence.
    static constexpr double kSilentGain = -80.0;

    enum class Target { Gain, Pitch, Lowpass, Highpass, Flange, Tremolo };

    /// How a parameter drives one target: two or more values, evenly spaced over 0 to 1.
    struct Curve {
        Target target = Target::Gain;
        std::vector<double> points;
    };

    struct Parameter {
        std::string name;
        std::vector<Curve> curves;
    };

    /// The project's name, the group's and the event's own, joined by "/".
    std::string path;
    /// Relative to the folder of the project.
    std::vector<std::string> files;
    Category category = Category::Master;
    /// Decibels.
    double gain = 0.0;
    std::optional<Loop> loop;
    bool isStreamed = false;
    /// Seconds.
    double release = 0.1;
    int voices = 8;
    /// Hertz.
    double tremoloRate = 8.0;
    std::vector<Parameter> parameters;
};

}  // namespace lumenfold::host
