#pragma once

#include <cstddef>
#include <vector>

#include "host/render/Deck.h"
#include "native/ambient/DotBrush.h"
#include "native/ambient/Lattice.h"

namespace lumenfold::native {

/// A lattice of points on springs. Each point is tied to its place of rest and to its neighbours,
/// so a dent springs back and spreads as a ripple, in which the points swell and shine.
class GridDeck final : public host::Deck {
public:
    /// Makes the lattice anew, at rest. Fractional counts are rounded up.
    void SetDimensions(double columns, double rows, double spacing);
    void UpdateSpacing(double spacing) { mLattice.spacing = spacing; }
    void SetPointWidth(double width) { mPointWidth = width; }
    /// At 1 a point swings about once in two seconds, at 10 three times as fast.
    void SetSpringK(double stiffness) { mSpringK = stiffness; }
    /// The share of its speed that a point loses in each thirtieth of a second.
    void SetSpringDampen(double damping) { mSpringDampen = damping; }
    void SetColor(Color color) { mColor = color; }

    /// Presses the points round a place away from the camera. Pressing again holds them there.
    void AddImpression(Vec2 place, double depth);
    void Update(double seconds);

    void draw(host::Canvas& canvas, const host::Prop& prop) const override;

    const Lattice& lattice() const { return mLattice; }
    double pointWidth() const { return mPointWidth; }
    double springK() const { return mSpringK; }
    double springDampen() const { return mSpringDampen; }
    Color color() const { return mColor; }
    /// How far a point of the lattice is pressed in.
    double depthAt(std::size_t point) const { return mSprings[point].depth; }

private:
    struct Spring {
        double depth = 0.0;
        double speed = 0.0;
    };

    struct Neighbours {
        double left;
        double right;
        double above;
        double below;
    };

    Neighbours depthsAround(std::size_t point) const;
    void step(double seconds);

    Lattice mLattice;
    std::vector<Spring> mSprings;
    double mPointWidth = 1.0;
    double mSpringK = 1.0;
    double mSpringDampen = 0.0;
    Color mColor = kWhite;
    DotBrush mBrush;
};

}  // namespace lumenfold::native
