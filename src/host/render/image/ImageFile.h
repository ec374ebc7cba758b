#pragma once

#include <string_view>

#include "base/Result.h"
#include "host/render/Image.h"

namespace lumenfold::host {

enum class ImageFormat { Png, Dds };

struct ImageFile {
    Image image;
    ImageFormat format = ImageFormat::Png;
};

/// Reads a PNG or a DDS file, plain or gzip-wrapped; its first bytes tell which. Safe on any input
/// and on any thread.
Result<ImageFile> decodeImageFile(std::string_view bytes);

}  // namespace lumenfold::host
