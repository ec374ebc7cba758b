/*
 * Reads and writes PNG files in memory through libpng's simplified interface, with RGBA pixels of
 * one byte per channel on our side. Each call has its own state, which also carries libpng's error
 * message.
 */
#include "host/render/image/Png.h"

#include <png.h>

#include "host/render/image/ImageLimits.h"

namespace lumenfold::host {
namespace {

/// The state of libpng's simplified interface, freed on every way out.
struct PngState : png_image {
    PngState() : png_image{.version = PNG_IMAGE_VERSION} {}
    // The destructor frees what the base points to, so a copy would free it twice.
    PngState(const PngState&) = delete;
    PngState& operator=(const PngState&) = delete;
    ~PngState() { png_image_free(this); }

    // Copies the message, since the state is gone once the caller returns.
    Failure failure() const { return {std::string("PNG: ") + message}; }
};

}  // namespace

bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
}

Result<Image> decodePng(std::string_view bytes) {
    PngState png;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        return png.failure();
    }
    // Only the header has been read so far, so an oversized picture is refused before its pixels
    // are decoded.
    Result<Image> image = allocateImage(png.width, png.height);
    if (!image) {
        return image;
    }
    png.format = PNG_FORMAT_RGBA;
    // Paint programs write deep files in the same colour space as shallow ones.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // The row stride of 0 means rows without gaps, which is how the image was allocated.
    if (png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr) == 0) {
        return png.failure();
    }
    return image;
}

Result<std::string> encodePng(const Image& image) {
    PngState png;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // libpng trusts the given size and would read past the end of a shorter buffer.
    if (image.pixels.empty() || image.pixels.size() != kBytesPerPixel * png.width * png.height) {
        return Failure{"the image has no pixels, or not as many as its size says"};
    }

    // An upper bound. Writing replaces it with the length really used, to which the string is then
    // cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr) ==
        0) {
        return png.failure();
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace lumenfold::host
