#pragma once

#include <thread>

namespace lumenfold::host {

class Mixer;

/// Stands in for a sound device: pulls from a mixer in real time, for as long as it lives, and
/// throws the sound away.
class DiscardOutput {
public:
    explicit DiscardOutput(Mixer& mixer);

private:
    std::jthread mThread;
};

}  // namespace lumenfold::host
