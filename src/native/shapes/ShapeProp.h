#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "host/render/Prop.h"
#include "native/shapes/Shape.h"

namespace lumenfold::native {

/// A prop that holds one shape or a batch of them, and shows them once it has a `ShapeDeck` as its
/// deck. The capitalised operations act on the selected shape; those of `host::Prop` place, tint
/// and hide the batch as a whole. A later shape is drawn over an earlier one.
class ShapeProp : public host::Prop {
public:
    using enum DrawMode;

    /// Makes the prop a batch, of one shape at least, and selects its first. The shapes that it
    /// has already stay as they are.
    void SetNumShapes(int count);
    /// Selects a shape, counted from 1. One that the batch lacks is a programming error.
    void SetBatchIndex(int index);

    void SetDrawMode(DrawMode mode) { selected().mode = mode; }
    /// The straight segments of a circle or of an arc; see `Shape::kRoundSides`.
    void SetNumSides(int sides) { selected().sides = sides; }
    /// The shape lies between the two, whichever is larger. A negative radius counts as 0.
    void SetRadii(double inner, double outer);
    /// An arc whose end does not lie past its start is empty.
    void SetArcRadians(double start, double end);
    void SetColor(Color color) { selected().color = color; }
    void SetPosition(Vec3 position) { selected().position = position; }
    Vec3 GetPosition() const { return mShapes[mSelected].position; }
    /// Degrees about x, y and z, applied in that order.
    void SetRotation(Vec3 degrees) { selected().rotation = degrees; }
    Vec3 GetRotation() const { return mShapes[mSelected].rotation; }
    void SetVisible(bool visible) { selected().visible = visible; }

    std::span<const Shape> shapes() const { return mShapes; }

private:
    Shape& selected() { return mShapes[mSelected]; }

    std::vector<Shape> mShapes{Shape{}};
    std::size_t mSelected = 0;
};

}  // namespace lumenfold::native
