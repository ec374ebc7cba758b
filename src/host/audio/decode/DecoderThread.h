#pragma once

#include <thread>

namespace lumenfold::host {

class Decoder;

/// Keeps a decoder's streams filled from a thread of its own, for as long as it lives.
class DecoderThread {
public:
    explicit DecoderThread(Decoder& decoder);

private:
    std::jthread mThread;
};

}  // namespace lumenfold::host
