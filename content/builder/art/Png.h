#pragma once

#include "builder/Files.h"
#include "builder/art/Image.h"

namespace lumenfold::content {

/// Writes 8-bit RGBA.
Result<> writePng(const Path& path, const Image& image);

Result<Image> readPng(const Path& path);

}  // namespace lumenfold::content
