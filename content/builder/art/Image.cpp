/*
 * Rectangle tests and the pixel operations for trimming, turning and joining pictures. Pixels lie
 * in one vector without gaps between rows, so cropping and pasting copy whole runs. Neither checks
 * its coordinates: the caller has to pass areas that lie within the picture.
 */
#include "builder/art/Image.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace lumenfold::content {

// The margin is added on all four sides: {5, 5, 10, 10} grown by 4 is {1, 1, 18, 18}.
Area Area::grown(int margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

bool Area::contains(const Area& other) const {
    return x <= other.x && y <= other.y && other.right() <= right() && other.bottom() <= bottom();
}

bool Area::overlaps(const Area& other) const {
    // `right` and `bottom` lie just past the area, so with strict comparisons two areas that
    // merely share an edge don't overlap.
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
}

Image::Image(int width, int height)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height) {}

std::optional<Area> Image::inkedArea() const {
    // The bounds start inside out, so the first inked pixel sets all four. As `right` is stored as
    // x + 1, it is still 0 only if no ink was found.
    int left = mWidth;
    int top = mHeight;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            if (at(x, y).alpha != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    if (right == 0) {
        return std::nullopt;
    }
    return Area{left, top, right - left, bottom - top};
}

Image Image::cropped(const Area& area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
    }
    return part;
}

Image Image::turnedClockwise() const {
    Image turned(mHeight, mWidth);
    for (int y = 0; y < mHeight; ++y) {
        for (int x = 0; x < mWidth; ++x) {
            // The top row becomes the rightmost column: in a picture 3 high, (0, 0) goes to (2,
            // 0).
            turned.at(mHeight - 1 - y, x) = at(x, y);
        }
    }
    return turned;
}

void Image::paste(const Image& image, int x, int y) {
    for (int row = 0; row < image.height(); ++row) {
        std::copy_n(&image.at(0, row), image.width(), &at(x, y + row));
    }
}

// A breadth-first search that starts from all visible pixels at once, so a clear pixel is first
// reached from one that is nearest in horizontal and vertical steps. Alpha stays 0, and a blank
// picture is left as it is because the queue starts empty.
void Image::bleedColors() {
    std::vector<bool> colored(mPixels.size());
    std::queue<int> front;
    for (int index = 0; index < std::ssize(mPixels); ++index) {
        if (mPixels[index].alpha != 0) {
            colored[index] = true;
            front.push(index);
        }
    }
    for (; !front.empty(); front.pop()) {
        const int x = front.front() % mWidth;
        const int y = front.front() / mWidth;
        const Pixel from = at(x, y);
        for (const auto& [toX, toY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            const int to = toY * mWidth + toX;
            // The bounds are tested before `to` is used: left of column 0 it would name a pixel of
            // the row above, or -1.
            if (area().contains({toX, toY, 1, 1}) && !colored[to]) {
                colored[to] = true;
                mPixels[to] = {from.red, from.green, from.blue, 0};
                front.push(to);
            }
        }
    }
}

}  // namespace lumenfold::content
