#pragma once

#include <array>
#include <string_view>

#include "host/audio/dsp/Shape.h"
#include "host/audio/project/EventDefinition.h"

namespace lumenfold::host {

/// The parameters and the volume of one playing event, and the shape that they give its sound.
class EventControls {
public:
    /// `definition` must outlive this object.
    explicit EventControls(const EventDefinition& definition) : mDefinition(&definition) {}

    const EventDefinition& definition() const { return *mDefinition; }

    /// Values are clamped to 0 to 1. A name that the event doesn't have is ignored.
    void setParameter(std::string_view name, double value);
    void setVolume(double volume);

    Shape shape() const;

private:
    const EventDefinition* mDefinition;
    std::array<double, EventDefinition::kMaxParameters> mValues{};
    double mVolume = 1.0;
};

}  // namespace lumenfold::host
