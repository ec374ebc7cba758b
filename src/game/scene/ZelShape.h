#pragma once

#include <optional>

#include "native/shapes/ShapeProp.h"

namespace lumenfold {

/// One slot of `ZelShapes`. While it is in use it has a prop of one shape or of a batch, and its
/// operations act on the selected shape. Using a free slot is a programming error.
class ZelShape {
public:
    /// Takes the slot into use, with an empty arc of 16 sides and the radii 0 and 1.
    void CreateProp(host::Layer& layer, const host::Deck& shapeDeck);
    void DestroyProp() { mProp.reset(); }
    bool IsUsed() const { return mProp.has_value(); }

    void SetBatchIndex(int index) { Prop().SetBatchIndex(index); }
    void SetType(native::DrawMode mode, int sides);
    void SetNumSides(int sides) { Prop().SetNumSides(sides); }
    void SetColor(Color color) { Prop().SetColor(color); }
    void SetRadii(double inner, double outer) { Prop().SetRadii(inner, outer); }
    void SetArcRadians(double start, double end) { Prop().SetArcRadians(start, end); }
    /// Half of the depth goes to the shape and half to the prop, by which the layer sorts the whole
    /// batch. So the depth that is read back is half the one given.
    void SetPosition(Vec3 position);
    Vec3 GetPosition() const { return Prop().GetPosition(); }
    void SetRotation(Vec3 degrees) { Prop().SetRotation(degrees); }
    Vec3 GetRotation() const { return Prop().GetRotation(); }

    native::ShapeProp& Prop();
    const native::ShapeProp& Prop() const;

private:
    void RequireUse() const;

    std::optional<native::ShapeProp> mProp;
};

}  // namespace lumenfold
