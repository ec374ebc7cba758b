/*
 * Keeps the mixer running from update to update, through a device or an output that discards the
 * sound. The first update tries the device, and a failure or a later loss leads to the discarding
 * output, which then stays for good.
 */
#include "host/audio/DesktopSound.h"

#include <utility>

#include <fmt/core.h>

#include "host/audio/decode/DecoderThread.h"
#include "host/audio/output/DeviceOutput.h"
#include "host/audio/output/DiscardOutput.h"
#include "host/core/Core.h"

namespace lumenfold::host {

DesktopSound::DesktopSound(Core& core)
    : SoundSystem(core),
      mLog(core.log),
      mDecoderThread(std::make_unique<DecoderThread>(decoder())) {}

// Defined here because the unique pointers need the complete types to delete them.
DesktopSound::~DesktopSound() = default;

void DesktopSound::update() {
    if (!mDevice && !mDiscard) {
        openDevice();
    } else if (mDevice && !mDevice->isRunning()) {
        // Released first, so that two outputs never drive the mixer at once.
        mDevice.reset();
        goOnWithoutDevice("the device has gone");
    }
    collect();
}

void DesktopSound::openDevice() {
    if (Result<std::unique_ptr<DeviceOutput>> device =
            DeviceOutput::open(mDriver.emplace(), mixer())) {
        mDevice = *std::move(device);
    } else {
        goOnWithoutDevice(device.reason());
    }
}

void DesktopSound::goOnWithoutDevice(std::string_view reason) {
    mLog.write(fmt::format("Playing without sound: {}", reason));
    mDiscard = std::make_unique<DiscardOutput>(mixer());
}

}  // namespace lumenfold::host
