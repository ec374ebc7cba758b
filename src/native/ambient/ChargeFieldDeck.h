#pragma once

#include <cstddef>
#include <vector>

#include "host/render/Deck.h"
#include "native/ambient/DotBrush.h"
#include "native/ambient/Lattice.h"

namespace lumenfold::host {
class Scheduler;
}

namespace lumenfold::native {

/// A lattice of points that swell, shine and give way near an impression. It needs no stepping:
/// how far the points have recovered follows from the time on the step clock.
class ChargeFieldDeck final : public host::Deck {
public:
    explicit ChargeFieldDeck(const host::Scheduler& clock) : mClock(clock) {}

    /// Makes the lattice anew, at rest. Fractional counts are rounded up. The sheets lie one
    /// spacing behind each other.
    void SetDimensions(double columns, double rows, int sheets, double spacing);
    void UpdateSpacing(double spacing) { mLattice.spacing = spacing; }
    /// What is left of an impression shrinks by the factor e in 1 / `rate` seconds.
    void SetRestoreScalar(double rate);
    /// The width of a point at rest and of a fully charged one.
    void SetPointWidth(double smallest, double largest);
    /// How far beyond its radius an impression still charges points.
    void SetActivatedDistance(double distance) { mActivatedDistance = distance; }
    void SetColor(Color color) { mColor = color; }

    void AddImpression(Vec3 place, double radius);

    void draw(host::Canvas& canvas, const host::Prop& prop) const override;

    const Lattice& lattice() const { return mLattice; }
    double restoreScalar() const { return mRestoreScalar; }
    double smallestWidth() const { return mSmallestWidth; }
    double largestWidth() const { return mLargestWidth; }
    double activatedDistance() const { return mActivatedDistance; }
    Color color() const { return mColor; }
    /// Of a point of the lattice now, from 0 to 1.
    double chargeAt(std::size_t point) const { return mPoints[point].charge * shareLeft(); }

private:
    /// As it was at `mSettledTime`.
    struct Point {
        double charge = 0.0;
        Vec2 shift;
    };

    Vec3 restingPlace(std::size_t point) const;
    /// Of the charges and shifts, since `mSettledTime`.
    double shareLeft() const;
    /// Brings the points up to the present.
    void settle();

    const host::Scheduler& mClock;
    Lattice mLattice;
    int mSheets = 1;
    std::vector<Point> mPoints;
    double mSettledTime = 0.0;
    double mRestoreScalar = 1.0;
    double mSmallestWidth = 1.0;
    double mLargestWidth = 1.0;
    double mActivatedDistance = 0.0;
    Color mColor = kWhite;
    DotBrush mBrush;
};

}  // namespace lumenfold::native
