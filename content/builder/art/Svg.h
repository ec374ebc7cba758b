#pragma once

#include "builder/Files.h"
#include "builder/art/Image.h"

namespace lumenfold::content {

/// Draws an SVG file at the `width` and `height` that it states. It may refer to files in and
/// below its own folder.
Result<Image> renderSvg(const Path& path);

}  // namespace lumenfold::content
