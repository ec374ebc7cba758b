/*
 * Turns parameter values from 0 to 1 into the shape of an event's sound. The setters only store
 * clamped values; shape works everything out afresh by reading each curve at its parameter's
 * value. Gains and pitches of several curves add up, while for filters, flange and tremolo the
 * largest amount counts.
 */
#include "host/audio/project/EventControls.h"

#include <algorithm>
#include <cmath>

#include "host/audio/Format.h"

namespace lumenfold::host {
namespace {

using Target = EventDefinition::Target;

constexpr double kSemitonesPerOctave = 12.0;

/// A point of a curve in the unit in which the curve is straight.
double straighten(Target target, double point) {
    // Frequencies become octaves away from the open filter, so 0 is no filtering and a larger
    // number cuts more. Halfway between points of 1000 and 4000 Hz therefore lies 2000 Hz, not
    // 2500.
    switch (target) {
        case Target::Lowpass:
            return std::log2(kOpenLowpassHertz / point);
        case Target::Highpass:
            return std::log2(point / kOpenHighpassHertz);
        default:
            return point;
    }
}

double follow(const EventDefinition::Curve& curve, double value) {
    const std::size_t segments = curve.points.size() - 1;
    const double position = value * static_cast<double>(segments);
    // Three points make two segments, so 0.75 gives position 1.5, halfway between the last two
    // points. A value of 1 gives position 2, which is capped to index 1 and reads the last point
    // with a share of 1.
    const std::size_t index = std::min(static_cast<std::size_t>(position), segments - 1);
    return std::lerp(straighten(curve.target, curve.points[index]),
                     straighten(curve.target, curve.points[index + 1]),
                     position - static_cast<double>(index));
}

void deepen(float& setting, double amount) {
    setting = std::max(setting, static_cast<float>(amount));
}

}  // namespace

void EventControls::setParameter(std::string_view name, double value) {
    for (std::size_t i = 0; i < mDefinition->parameters.size(); ++i) {
        if (mDefinition->parameters[i].name == name) {
            mValues[i] = toShare(value);
        }
    }
}

void EventControls::setVolume(double volume) {
    mVolume = toShare(volume);
}

Shape EventControls::shape() const {
    Shape shape{.tremoloHertz = static_cast<float>(mDefinition->tremoloRate)};
    double decibels = 0.0;
    double semitones = 0.0;
    for (std::size_t i = 0; i < mDefinition->parameters.size(); ++i) {
        for (const EventDefinition::Curve& curve : mDefinition->parameters[i].curves) {
            const double amount = follow(curve, mValues[i]);
            switch (curve.target) {
                case Target::Gain:
                    decibels += amount;
                    break;
                case Target::Pitch:
                    semitones += amount;
                    break;
                case Target::Lowpass:
                    deepen(shape.lowpass, amount);
                    break;
                case Target::Highpass:
                    deepen(shape.highpass, amount);
                    break;
                case Target::Flange:
                    deepen(shape.flange, amount);
                    break;
                case Target::Tremolo:
                    deepen(shape.tremolo, amount);
                    break;
            }
        }
    }

    // Either gain at -80 dB or below silences the event by itself: curves at -80 with an event
    // gain of 6 are silent, not -74 dB.
    const bool isSilent = std::min(decibels, mDefinition->gain) <= EventDefinition::kSilentGain;
    const double gain = isSilent ? 0.0 : std::pow(10.0, (mDefinition->gain + decibels) / 20.0);
    shape.gain = static_cast<float>(gain * mVolume);
    shape.speed = static_cast<float>(std::exp2(semitones / kSemitonesPerOctave));
    return shape;
}

}  // namespace lumenfold::host
