#pragma once

#include "base/Vec2.h"
#include "native/shapes/ShapeProp.h"

namespace lumenfold {

struct Constants;
struct Stage;

/// How a charge looks: a filled shape over a slightly larger one, which shows as its rim.
class ChargeLook {
public:
    explicit ChargeLook(const Constants& constants) : mConstants(constants) {}

    /// Puts both props into the game layer, hidden.
    void CreateProp(Stage& stage, double radius);
    /// The disc at its full size.
    void Resize(Vec2 position, double radius);
    void SetVisible(bool visible);

    /// A disc whose rim reaches `halfRim` to either side of `radius`.
    void ShowDisc(Vec2 position, double radius, double halfRim);
    /// The streak of a spinning charge, on a circle about the ring's centre.
    void ShowArc(double arcRadius, double angle, double chargeRadius);
    /// Out of sight, whether visible or not.
    void Park(Vec2 position);

    bool IsVisible() const { return mBorderProp.isVisible(); }

private:
    /// In front of the ring and the notes.
    static constexpr double mZ = 1.0;

    void SetDiscRadii(double radius, double halfRim);
    void Place(Vec2 position);
    void Paint(native::DrawMode mode);

    const Constants& mConstants;
    native::ShapeProp mBorderProp;
    native::ShapeProp mInsideProp;
};

}  // namespace lumenfold
