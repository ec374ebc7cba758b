/*
 * Holds an image as packed bytes and lets tests read, compose, compare and save it in terms of
 * colours. Reading and writing a pixel both go through `offsetOf`, which is where coordinates are
 * checked. Colours are rounded when stored, so searches and matchers compare with a tolerance,
 * while equality of whole pictures is exact.
 */
#include "support/render/Picture.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "host/core/Files.h"
#include "host/render/Vertex.h"
#include "host/render/image/ImageLimits.h"
#include "host/render/image/Png.h"

namespace lumenfold {

// GoogleTest finds this by the namespace of its argument, so it stands outside `test`.
void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

}  // namespace lumenfold

namespace lumenfold::test {
namespace {

// The channel that differs most decides, alpha included, and a difference equal to the tolerance
// still passes.
bool isNear(Color a, Color b, double tolerance) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                     std::abs(a.a - b.a)}) <= tolerance;
}

template <typename Visit>
void forEachPixel(const Picture& picture, Visit visit) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            visit(x, y);
        }
    }
}

MATCHER_P2(IsNearColor, expected, tolerance, "is about " + testing::PrintToString(expected)) {
    return isNear(arg, expected, tolerance);
}

}  // namespace

Picture::Picture(int width, int height, Color color)
    : mImage(*host::allocateImage(static_cast<unsigned>(width), static_cast<unsigned>(height))) {
    forEachPixel(*this, [&](int x, int y) { set(x, y, color); });
}

// The first row sets the width, so there must be at least one row, and the others must be as long
// as the first.
Picture Picture::ofRows(std::initializer_list<std::initializer_list<Color>> rows) {
    Picture picture(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()), kBlack);
    forEachPixel(picture, [&](int x, int y) { picture.set(x, y, rows.begin()[y].begin()[x]); });
    return picture;
}

bool Picture::operator==(const Picture& other) const {
    // The height needs no check: with equal widths, equal numbers of bytes mean equal heights.
    // Pictures of 2 by 3 and 3 by 2 have as many bytes, but differ in width.
    return width() == other.width() && mImage.pixels == other.mImage.pixels;
}

Color Picture::at(int x, int y) const {
    const std::uint8_t* pixel = &mImage.pixels[offsetOf(x, y)];
    return host::PackedColor{pixel[0], pixel[1], pixel[2], pixel[3]}.unpacked();
}

Color Picture::at(Vec2 point) const {
    // Rounding down sends -0.5 to -1, which is refused as outside; a plain cast would make it
    // pixel 0.
    return at(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y)));
}

Color Picture::fromCenter(Vec2 point) const {
    return at(point + Vec2{width() * 0.5, height() * 0.5});
}

void Picture::set(int x, int y, Color color) {
    const auto [r, g, b, a] = host::PackedColor::of(color);
    std::ranges::copy(std::array{r, g, b, a}, &mImage.pixels[offsetOf(x, y)]);
}

void Picture::paste(const Picture& other, int left, int top) {
    // Each pixel must fall inside this picture; the first that does not throws, and those before
    // it stay pasted.
    forEachPixel(other, [&](int x, int y) { set(left + x, top + y, other.at(x, y)); });
}

int Picture::count(Color color, double tolerance) const {
    int found = 0;
    forEachPixel(*this, [&](int x, int y) { found += isNear(at(x, y), color, tolerance) ? 1 : 0; });
    return found;
}

// The far edge lies one past the last differing pixel, so a single one at (3, 5) gives the extent
// from (3, 5) to (4, 6). If none differs, the result is that of a default `Box`.
Rect Picture::extentAgainst(Color background) const {
    std::optional<Box> extent;
    forEachPixel(*this, [&](int x, int y) {
        if (!isNear(at(x, y), background, kColorTolerance)) {
            const Vec3 corner(x, y, 0.0);
            extent = extent.value_or(Box{corner, corner})
                         .including(corner)
                         .including(corner + Vec3(1.0, 1.0, 0.0));
        }
    });
    return extent.value_or(Box{}).xy();
}

Color Picture::average() const {
    Color sum = kTransparent;
    forEachPixel(*this, [&](int x, int y) {
        const Color pixel = at(x, y);
        sum = {sum.r + pixel.r, sum.g + pixel.g, sum.b + pixel.b, sum.a + pixel.a};
    });
    const double share = 1.0 / (width() * height());
    return sum * Color{share, share, share, share};
}

std::string Picture::png() const {
    return *host::encodePng(mImage);
}

void Picture::save(const std::string& path) const {
    if (const Result<> written = host::Files(".").write(path, png()); !written) {
        throw std::runtime_error(written.reason());
    }
}

std::size_t Picture::offsetOf(int x, int y) const {
    // Without this check, x = -1 in row 1 would silently give the last pixel of row 0.
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        throw std::out_of_range(fmt::format("The picture has no pixel ({}, {})", x, y));
    }
    // Rows lie one after another from the top: at a width of 4, (1, 2) is pixel 2 * 4 + 1 = 9,
    // whose bytes start at 9 times the bytes per pixel.
    return static_cast<std::size_t>(y * width() + x) * host::kBytesPerPixel;
}

// Gives the matcher a plain type, so that other files can use it without seeing the macro's.
testing::Matcher<Color> IsColor(Color expected, double tolerance) {
    return IsNearColor(expected, tolerance);
}

}  // namespace lumenfold::test
