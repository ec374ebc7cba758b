#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Result.h"
#include "host/render/Image.h"

namespace lumenfold::host {

/// The longest side of an image that is decoded. A few bytes of header can claim any size, so
/// this is what bounds the memory that a file can take.
inline constexpr std::uint32_t kMaxImageSide = 4096;

inline constexpr std::size_t kBytesPerPixel = 4;

/// A transparent image of the size that a file claims, unless that is empty or too large.
Result<Image> allocateImage(std::uint32_t width, std::uint32_t height);

}  // namespace lumenfold::host
