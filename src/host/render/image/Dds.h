#pragma once

#include <string_view>

#include "base/Result.h"
#include "host/render/Image.h"

namespace lumenfold::host {

bool isDds(std::string_view bytes);

/// Reads the largest level of a DDS file: DXT1, DXT3, DXT5, or plain pixels of 8 to 32 bits.
Result<Image> decodeDds(std::string_view bytes);

}  // namespace lumenfold::host
