#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"
#include "host/render/Image.h"

namespace lumenfold::host {

bool isPng(std::string_view bytes);

/// Reads a PNG file of any colour type and depth.
Result<Image> decodePng(std::string_view bytes);

Result<std::string> encodePng(const Image& image);

}  // namespace lumenfold::host
