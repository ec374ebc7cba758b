#pragma once

#include <cstdint>
#include <memory>

#include "base/Result.h"

namespace lumenfold::host {

class Mixer;
class SoundDriver;

/// The system's default sound device, which pulls from a mixer for as long as this object lives.
class DeviceOutput {
public:
    static Result<std::unique_ptr<DeviceOutput>> open(const SoundDriver& driver, Mixer& mixer);

    DeviceOutput(const DeviceOutput&) = delete;
    DeviceOutput& operator=(const DeviceOutput&) = delete;
    /// Returns when the mixer is no longer called.
    ~DeviceOutput();

    /// False once the device has been unplugged.
    bool isRunning() const;

private:
    DeviceOutput() = default;

    std::uint32_t mDevice = 0;
};

}  // namespace lumenfold::host
