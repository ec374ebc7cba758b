#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Watch.h"
#include "host/audio/SectionQueue.h"
#include "host/audio/SoundEvent.h"
#include "host/audio/VoiceId.h"
#include "host/audio/dsp/Spectrum.h"
#include "host/audio/project/EventControls.h"
#include "host/audio/project/EventLibrary.h"

namespace lumenfold::host {

/// Plays the events of an event project by their paths, and the music through a section queue.
/// For the script thread. docs/sound-events.md tells how a project is written.
class EventSystem : public Watchable {
public:
    using StartListener = std::function<void(std::string_view path)>;

    EventSystem(const Files& files, const Log& log, Mixer& mixer, Decoder& decoder);

    /// Sets up the analysis of the music; there is no spectrum before.
    void init();
    /// These three log why they fail.
    bool loadProject(const std::string& path) { return mLibrary.loadProject(path); }
    bool loadGroup(std::string_view path) { return mLibrary.loadGroup(path); }
    /// Makes the section queue play through an event of a loaded group.
    bool bindQueue(std::string_view eventPath);

    /// Starts an event; it allocates nothing unless the event is streamed. A path that names no
    /// event of a loaded group is logged once, and gives a handle whose sound has ended.
    SoundEvent play(std::string_view path);
    /// Hears of every event that `play` finds.
    void setStartListener(StartListener listener) { mStartListener = std::move(listener); }

    SectionQueue& queue() { return mQueue; }

    /// Of "master" or "music", from 0 to 1.
    void setCategoryVolume(std::string_view category, double volume);

    /// Fills `levels` with as many bands of the music as it holds, on the scale of `Spectrum`.
    /// False, with nothing changed, when there is no spectrum.
    bool getSpectrum(std::span<double> levels);

    /// The bytes that the mixer and the sounds take up.
    std::size_t memoryUse() const;

private:
    friend class SoundEvent;

    /// The event that a voice was last started for.
    struct Instance {
        VoiceId voice;
        EventControls controls;
    };

    void setParameter(VoiceId id, std::string_view name, double value);
    void setVolume(VoiceId id, double volume);
    void stop(VoiceId id, bool hard);
    bool isPlaying(VoiceId id) const;

    void makeRoomFor(const EventDefinition& event);

    Mixer& mMixer;
    Decoder& mDecoder;
    EventLibrary mLibrary;
    SectionQueue mQueue;
    std::optional<Spectrum> mSpectrum;
    /// By the slot of the voice.
    std::array<std::optional<Instance>, kMaxVoices> mInstances;
    StartListener mStartListener;
};

}  // namespace lumenfold::host
