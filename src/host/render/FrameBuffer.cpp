/*
 * Sizes the picture that layers draw into, raising a width or height below 1 to 1.
 */
#include "host/render/FrameBuffer.h"

#include <algorithm>

namespace lumenfold::host {

FrameBuffer::FrameBuffer(int width, int height) {
    resize(width, height);
}

void FrameBuffer::resize(int width, int height) {
    replacePicture({.width = std::max(width, 1), .height = std::max(height, 1)});
}

}  // namespace lumenfold::host
