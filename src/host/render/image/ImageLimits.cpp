/*
 * Checks the size that a file claims before reserving memory for it, so that decoders can count on
 * sides that are neither zero nor above the limit.
 */
#include "host/render/image/ImageLimits.h"

#include <fmt/core.h>

namespace lumenfold::host {

Result<Image> allocateImage(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) {
        return Failure{fmt::format("an image of {} by {} pixels is not supported", width, height)};
    }
    Image image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(kBytesPerPixel * width * height);
    return image;
}

}  // namespace lumenfold::host
