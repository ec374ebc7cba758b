/*
 * Opens the default SDL audio device and has SDL call the mixer for each block it needs. The
 * device keeps a plain pointer to the mixer, which must outlive the output.
 */
#include "host/audio/output/DeviceOutput.h"

#include <string_view>

#include <SDL.h>

#include "host/audio/mix/Mixer.h"
#include "host/audio/output/SoundDriver.h"

namespace lumenfold::host {
namespace {

void SDLCALL pull(void* mixer, Uint8* bytes, int byteCount) {
    // The cast needs a Frame to be exactly two floats, or 8 bytes: 4096 bytes then make 512
    // frames.
    static_assert(sizeof(Frame) == 2 * sizeof(float));
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<Frame*>(bytes), byteCount / sizeof(Frame)});
}

}  // namespace

Result<std::unique_ptr<DeviceOutput>> DeviceOutput::open(const SoundDriver& driver, Mixer& mixer) {
    // Comes first because SDL has no current driver until audio is started, and a string_view
    // can't be made from null.
    if (!driver.isStarted()) {
        return Failure{SDL_GetError()};
    }
    std::unique_ptr<DeviceOutput> output(new DeviceOutput);

    // SDL's stand-in for a device sleeps in whole milliseconds, and so keeps the wrong tempo.
    if (std::string_view(SDL_GetCurrentAudioDriver()) == "dummy") {
        return Failure{"the audio driver is a dummy"};
    }

    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kMaxBlockFrames,
                               .callback = pull,
                               .userdata = &mixer};
    // With no changes allowed, SDL converts where it must, so pull always gets the format asked
    // for.
    output->mDevice = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (output->mDevice == 0) {
        return Failure{SDL_GetError()};
    }
    // SDL opens a device paused; the callback runs only after this.
    SDL_PauseAudioDevice(output->mDevice, 0);
    return output;
}

DeviceOutput::~DeviceOutput() {
    if (mDevice != 0) {
        SDL_CloseAudioDevice(mDevice);
    }
}

bool DeviceOutput::isRunning() const {
    return SDL_GetAudioDeviceStatus(mDevice) != SDL_AUDIO_STOPPED;
}

}  // namespace lumenfold::host
