/*
 * Turns the bytes of an image file into pixels, choosing the decoder by the first bytes of the
 * content. A gzip wrapper is removed first, and the result then takes the same path as a plain
 * file.
 */
#include "host/render/image/ImageFile.h"

#include "host/core/Compression.h"
#include "host/render/image/Dds.h"
#include "host/render/image/ImageLimits.h"
#include "host/render/image/Png.h"

namespace lumenfold::host {
namespace {

/// The largest image, uncompressed, and half as much again for its smaller levels and its header.
constexpr std::size_t kMaxInflatedSize = kBytesPerPixel * kMaxImageSide * kMaxImageSide * 3 / 2;

// Does not look for gzip again, so a file that was wrapped twice is refused.
Result<ImageFile> decodeUnwrapped(std::string_view bytes) {
    if (!isPng(bytes) && !isDds(bytes)) {
        return Failure{"it is neither a PNG nor a DDS file"};
    }
    const ImageFormat format = isPng(bytes) ? ImageFormat::Png : ImageFormat::Dds;
    Result<Image> image = format == ImageFormat::Png ? decodePng(bytes) : decodeDds(bytes);
    if (!image) {
        return image.failure();
    }
    return ImageFile{.image = std::move(*image), .format = format};
}

}  // namespace

Result<ImageFile> decodeImageFile(std::string_view bytes) {
    if (!bytes.starts_with("\x1F\x8B")) {
        return decodeUnwrapped(bytes);
    }
    // Inflating is limited to 4 * 4096 * 4096 * 3 / 2 bytes, which is 96 MiB, because a small file
    // can unpack to a huge one.
    const Result<std::string> inflated = inflate(bytes, kMaxInflatedSize, Wrapper::Gzip);
    if (!inflated) {
        return inflated.failure();
    }
    return decodeUnwrapped(*inflated);
}

}  // namespace lumenfold::host
