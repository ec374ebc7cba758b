#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "host/render/Image.h"

namespace lumenfold::host {

/// A picture without the channels that are full throughout or repeat another. Fonts, masks and
/// glows need one or two of their four.
struct PackedPixels {
    /// Empty when more than two channels are left.
    static PackedPixels of(const Image& image);

    /// Gives the picture to the texture that is bound, which then reads as the original would.
    void upload(int width, int height) const;

    std::vector<std::uint8_t> bytes;
    int channelCount = 0;
    /// Where red, green, blue and alpha are found.
    std::array<GLint, 4> swizzle{};
};

}  // namespace lumenfold::host
