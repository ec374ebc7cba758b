/*
 * Draws one textured rectangle for any index but 0, whereas its bounds are the same for every
 * index.
 */
#include "host/render/QuadDeck.h"

#include "host/render/Prop.h"
#include "host/render/draw/Quads.h"

namespace lumenfold::host {

void QuadDeck::draw(Canvas& canvas, const Prop& prop) const {
    if (prop.index() != 0) {
        drawQuad(canvas, texture.get(), rect, cornersOf(uvRect));
    }
}

std::optional<Box> QuadDeck::bounds(int /*index*/) const {
    return boxOf(rect);
}

}  // namespace lumenfold::host
