/*
 * Renders an SVG file with librsvg onto a Cairo surface and converts that to an `Image` with
 * straight alpha. The C objects sit in owning pointers, so that each return releases them, and
 * errors from librsvg become a Failure that names the file.
 */
#include "builder/art/Svg.h"

#include <cmath>
#include <memory>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

namespace lumenfold::content {
namespace {

/// The longest side of a texture that every graphics card of our time takes.
constexpr int kMaxSide = 4096;

// The release function is part of the type: `integral_constant` converts to the function pointer
// and can therefore be called as the deleter.
template <typename T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// Takes ownership of the error, which is freed on return, after its message has been copied into
// the Failure.
Failure takeFailure(const Path& path, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    return {fmt::format("{}: {}", path.string(), error->message)};
}

/// Cairo's pixels are words of alpha, red, green and blue, the colours multiplied by the alpha.
Pixel straightPixel(std::uint32_t word) {
    const std::uint32_t alpha = word >> 24;
    // Without alpha there is no colour to recover, and the division below would be by zero.
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        // Adding half the alpha rounds to the nearest value: a stored 64 under an alpha of 128
        // gives (64 * 255 + 64) / 128 = 128.
        return static_cast<std::uint8_t>((((word >> shift) & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Image imageOf(cairo_surface_t* surface) {
    // Cairo may hold drawing back, so it has to be flushed before the bytes are read directly.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // The stride is in bytes and may exceed the width of the pixels, so rows are stepped by it.
    for (int y = 0; y < image.height(); ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < image.width(); ++x) {
            image.at(x, y) = straightPixel(reinterpret_cast<const std::uint32_t*>(row)[x]);
        }
    }
    return image;
}

}  // namespace

Result<Image> renderSvg(const Path& path) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_file(path.c_str(), &error));
    if (!svg) {
        return takeFailure(path, error);
    }

    RsvgRectangle viewport{};
    // The limits are whole numbers, so a size that passes still keeps them once rounded for the
    // surface: 20.6 becomes 21.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &viewport.width, &viewport.height) ||
        std::min(viewport.width, viewport.height) < 1 ||
        std::max(viewport.width, viewport.height) > kMaxSide) {
        return Failure{fmt::format("{}: needs a width and a height of 1 to {} pixels",
                                   path.string(), kMaxSide)};
    }

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(viewport.width)),
        static_cast<int>(std::lround(viewport.height))));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error)) {
        return takeFailure(path, error);
    }
    return imageOf(surface.get());
}

}  // namespace lumenfold::content
