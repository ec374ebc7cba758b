/*
 * Saves and loads pictures through libpng's simplified interface, whose `png_image` also carries
 * the message for a Failure.
 */
#include "builder/art/Png.h"

#include <fmt/core.h>
#include <png.h>

namespace lumenfold::content {

Result<> writePng(const Path& path, const Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width()),
                  .height = static_cast<png_uint_32>(image.height()),
                  .format = PNG_FORMAT_RGBA};
    // A row stride of 0 means rows without gaps, and the four bytes of a `Pixel` lie in the order
    // of RGBA, so the pixels are passed as they are.
    if (!png_image_write_to_file(&png, path.c_str(), 0, &image.at(0, 0), 0, nullptr)) {
        return Failure{fmt::format("cannot write {}: {}", path.string(), png.message)};
    }
    return {};
}

Result<Image> readPng(const Path& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        // Must be set between the two reading calls: it makes libpng convert what the file holds
        // to the layout of `Pixel`.
        png.format = PNG_FORMAT_RGBA;
        Image image(static_cast<int>(png.width), static_cast<int>(png.height));
        if (png_image_finish_read(&png, nullptr, &image.at(0, 0), 0, nullptr)) {
            return image;
        }
    }
    return Failure{fmt::format("cannot read {}: {}", path.string(), png.message)};
}

}  // namespace lumenfold::content
