#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace lumenfold::content {

/// A colour with straight alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels, from the top left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Area grown(int margin) const;
    bool contains(const Area& other) const;
    bool overlaps(const Area& other) const;

    bool operator==(const Area&) const = default;
};

/// A picture in memory, row by row from the top.
class Image {
public:
    /// A transparent picture.
    Image(int width, int height);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Area area() const { return {0, 0, mWidth, mHeight}; }

    Pixel& at(int x, int y) { return mPixels[y * mWidth + x]; }
    const Pixel& at(int x, int y) const { return mPixels[y * mWidth + x]; }

    /// The smallest area round all that is not wholly transparent; absent for a blank picture.
    std::optional<Area> inkedArea() const;

    Image cropped(const Area& area) const;
    Image turnedClockwise() const;

    /// Replaces the pixels under `image`, whose top left corner goes to (x, y).
    void paste(const Image& image, int x, int y);

    /// Gives each wholly transparent pixel the colour of the nearest visible one, so that filtering
    /// pulls no dark fringe into an edge.
    void bleedColors();

private:
    int mWidth;
    int mHeight;
    std::vector<Pixel> mPixels;
};

}  // namespace lumenfold::content
