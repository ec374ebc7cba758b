/*
 * Maps a tile's number to its part of the texture and draws that into a fixed rectangle.
 */
#include "host/render/TileDeck.h"

#include "host/render/Prop.h"
#include "host/render/draw/Quads.h"

namespace lumenfold::host {

void TileDeck::draw(Canvas& canvas, const Prop& prop) const {
    if (!hasTile(prop.index())) {
        return;
    }
    const int column = (prop.index() - 1) % columns;
    const int row = (prop.index() - 1) / columns;
    const Vec2 size{1.0 / columns, 1.0 / rows};
    // The lower edge comes first. With 4 columns and 2 rows, index 6 spans u 0.25 to 0.5 and v 1
    // to 0.5.
    const Rect uvRect{column * size.x, (row + 1) * size.y, (column + 1) * size.x, row * size.y};
    drawQuad(canvas, texture.get(), rect, cornersOf(uvRect));
}

std::optional<Box> TileDeck::bounds(int index) const {
    return hasTile(index) ? std::optional(boxOf(rect)) : std::nullopt;
}

bool TileDeck::hasTile(int index) const {
    // Checking the columns first prevents a division by zero.
    return index >= 1 && columns >= 1 && (index - 1) / columns < rows;
}

}  // namespace lumenfold::host
