/*
 * Turns event paths into voices of the mixer and keeps the controls of each started voice, so that
 * later changes through a handle can be worked into its shape. Playing looks up the event, picks a
 * take, gets its stream or clip, makes room among the event's own voices and starts a new one.
 * mInstances is indexed by the voice's slot and is not cleared when a sound ends, so the mixer is
 * asked whether a voice still exists before an entry is used.
 */
#include "host/audio/EventSystem.h"

#include <stdexcept>
#include <utility>

#include "host/audio/decode/Decoder.h"
#include "host/audio/mix/Mixer.h"

namespace lumenfold::host {
namespace {

/// How fast the oldest playing of an event gives way to a new one, whose attack covers the fade.
constexpr double kGiveWaySeconds = 0.03;

}  // namespace

EventSystem::EventSystem(const Files& files, const Log& log, Mixer& mixer, Decoder& decoder)
    : mMixer(mixer), mDecoder(decoder), mLibrary(files, log, decoder), mQueue(mixer, decoder) {}

void EventSystem::init() {
    mSpectrum.emplace(mMixer.musicHistory());
}

bool EventSystem::bindQueue(std::string_view eventPath) {
    const EventLibrary::Event* event = mLibrary.find(eventPath);
    if (event != nullptr) {
        mQueue.bind(event->definition);
    }
    return event != nullptr;
}

SoundEvent EventSystem::play(std::string_view path) {
    EventLibrary::Event* event = mLibrary.find(path);
    if (event == nullptr) {
        return {};
    }
    // The listener is told before a take is chosen, so it also hears of events that then fail to
    // start.
    if (mStartListener) {
        mStartListener(path);
    }

    const EventDefinition& definition = event->definition;
    const EventLibrary::Event::Take* take = event->nextTake();
    if (take == nullptr) {
        return {};
    }
    const EventControls controls(definition);
    Voice::Setup setup{
        .loop = definition.loop, .category = definition.category, .shape = controls.shape()};
    if (definition.isStreamed) {
        setup.stream = mDecoder.openStream({.path = take->path, .loop = definition.loop});
    } else {
        setup.clip = mDecoder.clipOf(*take->clip);
    }
    // Checked before room is made, so a sound that can't be had doesn't cost an older one its
    // voice.
    if (!setup.stream && !setup.clip) {
        return {};
    }

    makeRoomFor(definition);
    const std::optional<VoiceId> voice = mMixer.startVoice(std::move(setup));
    if (!voice) {
        return {};
    }
    // Replaces what the slot's previous voice left behind.
    mInstances[voice->slot] = Instance{*voice, controls};
    return {*this, *voice};
}

// Counts the event's playing voices, which are matched by the address of the definition, and fades
// the one with the lowest serial if the limit is reached. With a limit of 2 and serials 5 and 8
// playing, 5 fades out and the new voice joins 8.
void EventSystem::makeRoomFor(const EventDefinition& event) {
    int count = 0;
    std::optional<VoiceId> oldest;
    for (const std::optional<Instance>& instance : mInstances) {
        if (instance && &instance->controls.definition() == &event && isPlaying(instance->voice)) {
            ++count;
            if (!oldest || instance->voice.serial < oldest->serial) {
                oldest = instance->voice;
            }
        }
    }
    if (Voice* voice = count >= event.voices ? mMixer.findVoice(*oldest) : nullptr) {
        voice->stop(kGiveWaySeconds);
    }
}

// An unknown name is a programming error and throws, while an unknown event path in play only
// gives an empty handle.
void EventSystem::setCategoryVolume(std::string_view category, double volume) {
    const std::optional<Category> found = findCategory(category);
    if (!found) {
        throw std::logic_error("no sound category " + std::string(category));
    }
    mMixer.setVolume(*found, volume);
}

bool EventSystem::getSpectrum(std::span<double> levels) {
    if (mSpectrum) {
        mSpectrum->read(levels);
    }
    return mSpectrum.has_value();
}

std::size_t EventSystem::memoryUse() const {
    return sizeof(Mixer) + mDecoder.memoryUse();
}

// The controls hold all settings of the voice, so the shape sent after one change keeps the
// others. Nothing happens if the mixer no longer finds the voice.
void EventSystem::setParameter(VoiceId id, std::string_view name, double value) {
    if (Voice* voice = mMixer.findVoice(id)) {
        EventControls& controls = mInstances[id.slot]->controls;
        controls.setParameter(name, value);
        voice->setShape(controls.shape());
    }
}

void EventSystem::setVolume(VoiceId id, double volume) {
    if (Voice* voice = mMixer.findVoice(id)) {
        EventControls& controls = mInstances[id.slot]->controls;
        controls.setVolume(volume);
        voice->setShape(controls.shape());
    }
}

// A hard stop still fades, over kClickFreeSeconds. A soft one takes the release time of the
// event's definition.
void EventSystem::stop(VoiceId id, bool hard) {
    if (Voice* voice = mMixer.findVoice(id)) {
        voice->stop(hard ? kClickFreeSeconds : mInstances[id.slot]->controls.definition().release);
    }
}

bool EventSystem::isPlaying(VoiceId id) const {
    const Voice* voice = mMixer.findVoice(id);
    return voice != nullptr && voice->isPlaying();
}

}  // namespace lumenfold::host
