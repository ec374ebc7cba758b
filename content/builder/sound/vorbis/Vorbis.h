#pragma once

#include <span>
#include <string>

#include "host/audio/Format.h"

namespace lumenfold::content {

/// The bytes of an Ogg Vorbis file that decodes to exactly as many frames as `sound` has. The same
/// sound gives the same bytes. A file of one channel holds the left one.
std::string encodeVorbis(std::span<const host::Frame> sound, int sampleRate = host::kSampleRate,
                         int channels = 2);

}  // namespace lumenfold::content
