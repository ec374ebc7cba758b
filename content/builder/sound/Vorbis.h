#pragma once

#include <span>
#include <string>

#include "builder/sound/Mastering.h"

namespace lumenfold::content {

/// The bytes of an Ogg Vorbis file that decodes to exactly as many frames as `sound` has. The same
/// sound gives the same bytes.
std::string encodeVorbis(std::span<const Frame> sound);

}  // namespace lumenfold::content
