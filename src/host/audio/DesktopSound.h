#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "host/audio/SoundSystem.h"
#include "host/audio/output/SoundDriver.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::host {

class DecoderThread;
class DeviceOutput;
class DiscardOutput;

/// Sound in real time, on the system's default device. Where there is none, or when it goes away,
/// the sound is mixed at the same pace and thrown away, so whatever follows the music goes on.
class DesktopSound final : public SoundSystem {
public:
    explicit DesktopSound(Core& core);
    ~DesktopSound() override;

    /// The first call opens the device, so a program that gets no further leaves it alone.
    void update() override;

    bool hasDevice() const { return mDevice != nullptr; }

private:
    void openDevice();
    void goOnWithoutDevice(std::string_view reason);

    const Log& mLog;
    std::unique_ptr<DecoderThread> mDecoderThread;
    std::optional<SoundDriver> mDriver;
    /// From the first update on, exactly one of these two drives the mixer.
    std::unique_ptr<DeviceOutput> mDevice;
    std::unique_ptr<DiscardOutput> mDiscard;
};

}  // namespace lumenfold::host
