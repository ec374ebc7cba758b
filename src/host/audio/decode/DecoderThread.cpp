#include "host/audio/decode/DecoderThread.h"

#include <chrono>

#include "host/audio/decode/Decoder.h"

namespace lumenfold::host {
namespace {

/// The mixer may not wake another thread, so the rings are looked at this often: a small part of
/// what they hold.
constexpr std::chrono::milliseconds kRefillInterval{40};

}  // namespace

DecoderThread::DecoderThread(Decoder& decoder)
    : mThread([&decoder](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              decoder.fillStreams();
              decoder.decodeNextClip();
              decoder.waitForWork(kRefillInterval);
          }
      }) {}

}  // namespace lumenfold::host
