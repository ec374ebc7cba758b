/*
 * Builds and owns the sound stages of one program and lends them out by reference.
 */
#include "host/audio/SoundSystem.h"

#include "host/audio/EventSystem.h"
#include "host/audio/SoundPlayer.h"
#include "host/audio/decode/Decoder.h"
#include "host/audio/mix/Mixer.h"
#include "host/core/Core.h"

namespace lumenfold::host {

// Members are built in the order they stand here and destroyed in reverse. The event system and
// the player are given the mixer and the decoder by reference, so those two must stay above them.
struct SoundSystem::Stages {
    explicit Stages(Core& core)
        : decoder(core.files, core.log),
          events(core.files, core.log, mixer, decoder),
          player(mixer, decoder) {}

    Decoder decoder;
    Mixer mixer;
    EventSystem events;
    SoundPlayer player;
};

SoundSystem::SoundSystem(Core& core) : mStages(std::make_unique<Stages>(core)) {}

SoundSystem::~SoundSystem() = default;

EventSystem& SoundSystem::events() {
    return mStages->events;
}

SoundPlayer& SoundSystem::player() {
    return mStages->player;
}

Mixer& SoundSystem::mixer() {
    return mStages->mixer;
}

Decoder& SoundSystem::decoder() {
    return mStages->decoder;
}

void SoundSystem::collect() {
    mStages->mixer.collect();
    mStages->decoder.reportFailures();
}

}  // namespace lumenfold::host
