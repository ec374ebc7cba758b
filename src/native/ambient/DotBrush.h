#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "base/Color.h"
#include "base/Vec3.h"
#include "host/render/Canvas.h"

namespace lumenfold::native {

/// Draws the hundreds of small, soft dots of a lattice, at one textured quad each.
class DotBrush {
public:
    struct Dot {
        Vec3 position;
        /// Of the solid core, which has a soft rim round it.
        double width = 0.0;
        /// From 0 to 1. An excited dot of a dark colour shines in a lighter shade of it.
        double excitement = 0.0;
        double opacity = 1.0;
    };

    DotBrush();

    /// Draws the dots that `dotAt` gives for the numbers from 0 up to `count`.
    template <typename DotAt>
    void draw(host::Canvas& canvas, Color color, std::size_t count, const DotAt& dotAt) const {
        const Paint paint = mix(canvas, color);
        auto room = canvas.addQuads(mTexture.get(), static_cast<int>(count));
        for (std::size_t each = 0; each < count; ++each) {
            if (const Dot dot = dotAt(each); dot.width > kThinnestDot) {
                write(room.first<4>(), dot, paint);
                room = room.subspan(4);
            }
        }
        canvas.discardQuads(static_cast<int>(room.size() / 4));
    }

private:
    struct Paint {
        Color calm;
        Color excited;
        double pixel;
    };

    /// A thinner dot would be too faint to see.
    static constexpr double kThinnestDot = 0.05;

    static Paint mix(const host::Canvas& canvas, Color color);
    static void write(std::span<host::Vertex, 4> quad, const Dot& dot, const Paint& paint);

    std::shared_ptr<host::Texture> mTexture;
};

}  // namespace lumenfold::native
