/*
 * Repeats one deck over the cells of a grid, for drawing and for measuring alike. Both use the
 * same walk, which skips cells of index 0 and visits nothing without a grid or a deck.
 */
#include "host/render/GridProp.h"

#include "host/render/Canvas.h"

namespace lumenfold::host {

void GridProp::forEachTile(const auto& visit) const {
    if (!mGrid || deck() == nullptr) {
        return;
    }
    const Vec3 scale{mGrid->tileSize, 1.0};
    for (int row = mGrid->height(); row >= 1; --row) {
        for (int column = 1; column <= mGrid->width(); ++column) {
            if (const int index = mGrid->tile(column, row); index != 0) {
                visit(index, Matrix::compose({mGrid->tileLocation(column, row), 0.0}, {}, scale));
            }
        }
    }
}

std::optional<Box> GridProp::bounds() const {
    std::optional<Box> all;
    forEachTile([&](int index, const Matrix& place) {
        if (const std::optional<Box> tile = deck()->bounds(index)) {
            const Vec3 corner = place.transformPoint(tile->min);
            // The first corner starts the box as a single point, so the origin is not included by
            // accident.
            all = all.value_or(Box{corner, corner})
                      .including(corner)
                      .including(place.transformPoint(tile->max));
        }
    });
    return all;
}

void GridProp::draw(Canvas& canvas) const {
    // Read once before the walk, because each tile overwrites the canvas's model and the next must
    // start from the prop's own.
    const Matrix model = canvas.model();
    // A deck learns the entry to draw from a prop.
    Prop tile;
    forEachTile([&](int index, const Matrix& place) {
        tile.setIndex(index);
        canvas.setModel(model * place);
        deck()->draw(canvas, tile);
    });
}

}  // namespace lumenfold::host
