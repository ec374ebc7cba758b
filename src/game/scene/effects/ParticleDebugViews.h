#pragma once

#include <memory>
#include <span>

#include "game/scene/effects/ParticleEffect.h"

namespace lumenfold {

namespace host {
class Canvas;
class Font;
}  // namespace host

// What a developer can be shown of the particle effects. The canvas must stand in window
// coordinates: pixels from the top left corner.

/// Marks each effect's emitter with a white square, and with `withBounds` boxes its particles in.
void drawEffectMarkers(host::Canvas& canvas, std::span<const EffectHandle> effects,
                       bool withBounds = false);

/// The twelve edges of a box in the world, as `layer` shows it, with the canvas' pen.
void debugDrawBox(host::Canvas& canvas, const host::Layer& layer, const Box& box);

/// The number of the effects and their descriptions' paths; nothing when there are none.
void drawEffectList(host::Canvas& canvas, std::span<const EffectHandle> effects,
                    std::shared_ptr<host::Font> font);

}  // namespace lumenfold
