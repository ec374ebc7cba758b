#pragma once

namespace lumenfold::host {

/// Keeps the system's sound driver started, if it can be, for as long as it lives. Stopping the
/// driver takes up to a tenth of a second, which no frame should wait for.
class SoundDriver {
public:
    SoundDriver();
    SoundDriver(const SoundDriver&) = delete;
    SoundDriver& operator=(const SoundDriver&) = delete;
    ~SoundDriver();

    bool isStarted() const { return mIsStarted; }

private:
    bool mIsStarted;
};

}  // namespace lumenfold::host
