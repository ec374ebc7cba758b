/*
 * Starts SDL's audio subsystem when constructed and, if that worked, quits it when destroyed.
 */
#include "host/audio/output/SoundDriver.h"

#include <SDL.h>

namespace lumenfold::host {

SoundDriver::SoundDriver() : mIsStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}

SoundDriver::~SoundDriver() {
    if (mIsStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace lumenfold::host
