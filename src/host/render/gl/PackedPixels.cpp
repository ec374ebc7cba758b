/*
 * Shrinks an RGBA picture to the channels that are neither full nor a repetition, if at most two
 * are left. `of` chooses them and records in the swizzle where each original channel is to be
 * read. `upload` hands both to OpenGL, so shaders sample four channels as before.
 */
#include "host/render/gl/PackedPixels.h"

#include <algorithm>

#include "host/render/image/ImageLimits.h"

namespace lumenfold::host {
namespace {

constexpr std::array<GLint, 2> kPackedChannels{GL_RED, GL_GREEN};

template <typename Test>
bool holdsForAllPixels(const Image& image, Test test) {
    for (std::size_t i = 0; i < image.pixels.size(); i += kBytesPerPixel) {
        if (!test(&image.pixels[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

PackedPixels PackedPixels::of(const Image& image) {
    PackedPixels packed;
    std::vector<std::size_t> kept;
    for (std::size_t channel = 0; channel < kBytesPerPixel; ++channel) {
        if (holdsForAllPixels(image, [=](const auto* pixel) { return pixel[channel] == 255; })) {
            packed.swizzle[channel] = GL_ONE;
            continue;
        }
        const auto isRepeated = [&](std::size_t other) {
            return holdsForAllPixels(
                image, [=](const auto* pixel) { return pixel[channel] == pixel[other]; });
        };
        // The place of the first kept channel with the same bytes, or kept.size() if there is
        // none. A white glyph with varying alpha keeps only alpha, with the swizzle ONE, ONE, ONE,
        // RED; an opaque grey picture keeps red, with RED, RED, RED, ONE.
        const auto place =
            static_cast<std::size_t>(std::ranges::find_if(kept, isRepeated) - kept.begin());
        if (place == kPackedChannels.size()) {
            return {};
        }
        if (place == kept.size()) {
            kept.push_back(channel);
        }
        packed.swizzle[channel] = kPackedChannels[place];
    }

    const std::size_t pixelCount = image.pixels.size() / kBytesPerPixel;
    packed.channelCount = static_cast<int>(kept.size());
    packed.bytes.resize(pixelCount * kept.size());
    for (std::size_t place = 0; place < kept.size(); ++place) {
        // Kept channels are interleaved: with alpha as the second of two, pixel 3 is copied from
        // byte 15 to byte 7.
        const std::uint8_t* from = image.pixels.data() + kept[place];
        std::uint8_t* to = packed.bytes.data() + place;
        for (std::size_t pixel = 0, stride = kept.size(); pixel < pixelCount; ++pixel) {
            to[pixel * stride] = from[pixel * kBytesPerPixel];
        }
    }
    return packed;
}

void PackedPixels::upload(int width, int height) const {
    const bool hasTwo = channelCount == 2;
    // Rows have no padding: 5 pixels of one channel take 5 bytes, where the default alignment of 4
    // would step by 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, hasTwo ? GL_RG8 : GL_R8, width, height, 0,
                 hasTwo ? GL_RG : GL_RED, GL_UNSIGNED_BYTE, bytes.data());
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle.data());
}

}  // namespace lumenfold::host
