/*
 * Draws two debugging views of the particle effects on a canvas: a marker at each effect's place,
 * with its bounds if wanted, and a list of the effects' paths. Markers and boxes start in world
 * coordinates and go through the effect's layer to the window, while the list has a fixed place on
 * the canvas. The handles passed in must not be null, as they are used unchecked.
 */
#include "game/scene/effects/ParticleDebugViews.h"

#include <cmath>

#include <fmt/core.h>

#include "host/render/Canvas.h"
#include "host/render/TextBox.h"

namespace lumenfold {
namespace {

// In window units, to each side, so a marker is 4 across at any zoom.
constexpr double kMarkerReach = 2.0;
// In world units, as it is added before the corners are converted to the window.
constexpr Vec3 kBoundsMargin{5.0, 5.0, 5.0};
constexpr Color kBoundsColor{1.0, 0.0, 0.0};

constexpr Vec2 kListCorner{100.0, 100.0};
constexpr double kHeadingSize = 30.0;
constexpr double kListIndent = 20.0;
/// Also the size of a path, so that the lines don't run into each other.
constexpr double kListLineStep = 15.0;

/// The bits of a corner's number: on which axes it lies at the box' far side.
constexpr int kFarX = 1;
constexpr int kFarY = 2;
constexpr int kFarZ = 4;
constexpr int kCornerCount = 8;

// Corner 5 is `kFarX` + `kFarZ`, so it takes x and z from `box.max` and y from `box.min`.
Vec3 cornerOf(const Box& box, int corner) {
    const auto side = [&](int axis) { return (corner & axis) != 0 ? box.max : box.min; };
    return {side(kFarX).x, side(kFarY).y, side(kFarZ).z};
}

// The effect's own layer comes first, and its entity's is only the fallback. The result is null
// when neither gives one.
const host::Layer* layerOf(const ParticleEffect& effect) {
    if (effect.sceneLayer() == nullptr && effect.entity() != nullptr) {
        return effect.entity()->sceneLayer();
    }
    return effect.sceneLayer();
}

}  // namespace

void drawEffectMarkers(host::Canvas& canvas, std::span<const EffectHandle> effects,
                       bool withBounds) {
    canvas.setPenWidth(1.0);
    for (const EffectHandle& effect : effects) {
        const native::CVParticleSystem* system = effect->getProp();
        const host::Layer* layer = layerOf(*effect);
        // Without a prop there is no position, and without a layer no way to convert it to the
        // window.
        if (system == nullptr || layer == nullptr) {
            continue;
        }
        const Vec2 place = layer->worldToWindow(system->worldPosition());
        // Rounding down puts the marker's edges on whole coordinates: 10.7 becomes 10, and the
        // marker runs from 8 to 12.
        const double x = std::floor(place.x);
        const double y = std::floor(place.y);
        canvas.setPenColor(kWhite);
        canvas.drawRect({x - kMarkerReach, y - kMarkerReach, x + kMarkerReach, y + kMarkerReach});

        // An effect that reports no bounds gets the marker alone.
        if (const auto bounds = withBounds ? system->worldBounds() : std::nullopt) {
            canvas.setPenColor(kBoundsColor);
            debugDrawBox(canvas, *layer,
                         {bounds->min - kBoundsMargin, bounds->max + kBoundsMargin});
        }
    }
}

void debugDrawBox(host::Canvas& canvas, const host::Layer& layer, const Box& box) {
    for (int corner = 0; corner < kCornerCount; ++corner) {
        for (const int axis : {kFarX, kFarY, kFarZ}) {
            // The ends of an edge differ in one bit. Drawing only from the end where that bit is
            // clear gives each of the 12 edges once: corner 1 is joined to 3 and 5, and its edge
            // to 0 is drawn from 0.
            if ((corner & axis) == 0) {
                canvas.drawLine(layer.worldToWindow(cornerOf(box, corner)),
                                layer.worldToWindow(cornerOf(box, corner | axis)));
            }
        }
    }
}

void drawEffectList(host::Canvas& canvas, std::span<const EffectHandle> effects,
                    std::shared_ptr<host::Font> font) {
    if (effects.empty()) {
        return;
    }
    host::TextBox line;
    line.setFont(std::move(font));
    // With y growing downward, adding to `corner.y` moves to the next line below.
    line.setYUp(false);
    Vec2 corner = kListCorner;
    const auto write = [&](std::string_view text, double size) {
        line.setTextSize(size);
        line.setRect({corner.x, corner.y, corner.x, corner.y});
        line.setText(text);
        line.draw(canvas);
        // Advances by the size of the text just written: the heading is at y = 100, the first path
        // at 130 and the second at 145.
        corner.y += size;
    };

    write(fmt::format("{} active particle systems:", effects.size()), kHeadingSize);
    corner.x += kListIndent;
    for (const EffectHandle& effect : effects) {
        write(effect->resource(), kListLineStep);
    }
}

}  // namespace lumenfold
