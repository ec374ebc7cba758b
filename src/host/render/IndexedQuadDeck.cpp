/*
 * Draws or measures the rectangle that an index picks from a list. An index without an entry draws
 * nothing and has no bounds.
 */
#include "host/render/IndexedQuadDeck.h"

#include "host/render/Prop.h"
#include "host/render/draw/Quads.h"

namespace lumenfold::host {

void IndexedQuadDeck::draw(Canvas& canvas, const Prop& prop) const {
    if (const Entry* entry = entryAt(entries, prop.index())) {
        drawQuad(canvas, texture.get(), entry->rect, entry->uvQuad);
    }
}

std::optional<Box> IndexedQuadDeck::bounds(int index) const {
    const Entry* entry = entryAt(entries, index);
    return entry != nullptr ? std::optional(boxOf(entry->rect)) : std::nullopt;
}

}  // namespace lumenfold::host
