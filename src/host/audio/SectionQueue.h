#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/audio/project/EventControls.h"

namespace lumenfold::host {

class Decoder;
class Mixer;

/// Plays streamed files one after another, each from the frame after the last of the one before.
/// It belongs to the category "music".
class SectionQueue {
public:
    SectionQueue(Mixer& mixer, Decoder& decoder) : mMixer(mixer), mDecoder(decoder) {}

    /// A file that can't be read is logged once and plays as silence of `expectedSeconds`.
    void add(std::string path, double expectedSeconds);
    /// Empties the queue and stops the section that plays.
    void flush();
    /// Removes the sections that wait behind the current one.
    void trim();
    void setPaused(bool isPaused);
    bool isPaused() const;

    /// The current section and those behind it.
    int count() const;
    /// The seconds left of the current section; 0 when there is none.
    double timeRemaining() const;
    /// The path of the current section; empty when there is none. Good until the next frame.
    std::string_view currentPath() const;

    /// Makes `event`, which must outlive the queue, the one whose gain and parameters apply from
    /// the next `initFilters` on.
    void bind(const EventDefinition& event) { mEvent = &event; }
    /// Puts every parameter and the pan at 0. Until this is called, parameters are ignored.
    void initFilters();
    /// A parameter of the bound event, clamped to 0 to 1.
    void setParameter(std::string_view name, double value);
    /// Clamped to -1 (left) to 1 (right).
    void setPan(double pan);

private:
    void sendShape();

    Mixer& mMixer;
    Decoder& mDecoder;
    const EventDefinition* mEvent = nullptr;
    std::optional<EventControls> mControls;
    double mPan = 0.0;
};

}  // namespace lumenfold::host
