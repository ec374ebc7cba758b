#pragma once

#include <string_view>

#include "base/Watch.h"
#include "host/audio/VoiceId.h"

namespace lumenfold::host {

class EventSystem;

/// One playing of an event. Dropping the handle lets the event play on. Once the event has ended,
/// or the event system is gone, every call does nothing.
class SoundEvent {
public:
    /// Stands for no event.
    SoundEvent() = default;

    /// `value` runs from 0 to 1. A name that the event doesn't have is ignored.
    void setParameter(std::string_view name, double value) const;
    /// From 0 to 1, on top of the event's own gain.
    void setVolume(double volume) const;
    /// A hard stop is at once, though without a click; a soft one takes the event's release.
    void stop(bool hard) const;

    /// False from the moment that it is stopped.
    bool isPlaying() const;

private:
    friend class EventSystem;

    SoundEvent(EventSystem& system, VoiceId voice);

    Watch<EventSystem> mSystem;
    VoiceId mVoice;
};

}  // namespace lumenfold::host
