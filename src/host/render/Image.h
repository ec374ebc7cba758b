#pragma once

#include <cstdint>
#include <vector>

namespace lumenfold::host {

/// A picture in memory.
struct Image {
    int width = 0;
    int height = 0;
    /// Red, green, blue and straight alpha, a byte each, the top row first.
    std::vector<std::uint8_t> pixels;
};

}  // namespace lumenfold::host
