#pragma once

#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "base/Color.h"
#include "base/Rect.h"
#include "host/render/Image.h"

namespace lumenfold {

void PrintTo(const Color& color, std::ostream* out);

}  // namespace lumenfold

namespace lumenfold::test {

inline constexpr Color kRed{1.0, 0.0, 0.0};
inline constexpr Color kGreen{0.0, 1.0, 0.0};
inline constexpr Color kBlue{0.0, 0.0, 1.0};

/// How far a channel may be off after the roundings of drawing.
inline constexpr double kColorTolerance = 3.0 / 255.0;

/// An image to make and to examine. Pixels count from the top left corner.
class Picture {
public:
    explicit Picture(host::Image image) : mImage(std::move(image)) {}
    Picture(int width, int height, Color color);
    /// From rows of equal length, the top one first.
    static Picture ofRows(std::initializer_list<std::initializer_list<Color>> rows);

    const host::Image& image() const { return mImage; }
    int width() const { return mImage.width; }
    int height() const { return mImage.height; }
    bool operator==(const Picture& other) const;

    /// Throws outside the picture.
    Color at(int x, int y) const;
    /// The pixel that holds a point.
    Color at(Vec2 point) const;
    /// The same from the picture's centre, y downward: a point of the game's plane z = 0.
    Color fromCenter(Vec2 point) const;
    void set(int x, int y, Color color);
    /// Copies another picture in, as for a contact sheet.
    void paste(const Picture& other, int left, int top);

    /// The pixels of a colour, and those of any other.
    int count(Color color, double tolerance = kColorTolerance) const;
    int countOtherThan(Color color) const { return width() * height() - count(color); }
    /// The smallest rectangle that holds all pixels of other colours; all 0 if there are none.
    Rect extentAgainst(Color background) const;
    Color average() const;

    /// The content of a PNG file.
    std::string png() const;
    void save(const std::string& path) const;

private:
    std::size_t offsetOf(int x, int y) const;

    host::Image mImage;
};

/// `EXPECT_THAT(picture.at(4, 2), IsColor(kRed))`.
testing::Matcher<Color> IsColor(Color expected, double tolerance = kColorTolerance);

}  // namespace lumenfold::test
