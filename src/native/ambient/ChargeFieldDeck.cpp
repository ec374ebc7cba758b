#include "native/ambient/ChargeFieldDeck.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "host/core/Scheduler.h"

namespace lumenfold::native {
namespace {

/// In radii: how far the points give way round an impression, like a picture under a lens.
constexpr double kLensReach = 2.0;
/// The share by which the lens widens the lattice at its centre.
constexpr double kLensPower = 0.6;
/// A point with less charge than this is at rest.
constexpr double kFaintestCharge = 1e-4;

}  // namespace

void ChargeFieldDeck::SetDimensions(double columns, double rows, int sheets, double spacing) {
    mLattice = Lattice::covering(columns, rows, spacing);
    mSheets = std::max(sheets, 0);
    mPoints.assign(mLattice.size() * mSheets, {});
}

void ChargeFieldDeck::SetRestoreScalar(double rate) {
    settle();
    mRestoreScalar = rate;
}

void ChargeFieldDeck::SetPointWidth(double smallest, double largest) {
    mSmallestWidth = smallest;
    mLargestWidth = largest;
}

void ChargeFieldDeck::AddImpression(Vec3 place, double radius) {
    settle();
    for (std::size_t index = 0; index < mPoints.size(); ++index) {
        const Vec3 away = restingPlace(index) - place;
        const double distance = Math::length3d(away);
        const double charge = std::sqrt(impressionFalloff(distance, radius + mActivatedDistance));
        Point& point = mPoints[index];
        // The strongest impression has its way, so two inputs don't fight over a point.
        if (charge > point.charge) {
            const double lens = kLensPower * impressionFalloff(distance, radius * kLensReach);
            point = {.charge = charge, .shift = away.xy() * lens};
        }
    }
}

void ChargeFieldDeck::draw(host::Canvas& canvas, const host::Prop& /*prop*/) const {
    const double left = shareLeft();
    mBrush.draw(canvas, mColor, mPoints.size(), [this, left](std::size_t index) {
        const Point& point = mPoints[index];
        const double charge = point.charge * left;
        return DotBrush::Dot{.position = restingPlace(index) + Vec3(point.shift * left, 0.0),
                             .width = Math::lerp(mSmallestWidth, mLargestWidth, charge),
                             .excitement = charge,
                             .opacity = mLattice.rimFade(index % mLattice.size())};
    });
}

Vec3 ChargeFieldDeck::restingPlace(std::size_t point) const {
    const int sheet = static_cast<int>(point / mLattice.size());
    return {mLattice.position(point % mLattice.size()),
            (sheet - (mSheets - 1) * 0.5) * mLattice.spacing};
}

double ChargeFieldDeck::shareLeft() const {
    return std::exp(-mRestoreScalar * (mClock.elapsedTime() - mSettledTime));
}

void ChargeFieldDeck::settle() {
    const double left = shareLeft();
    for (Point& point : mPoints) {
        const double charge = point.charge * left;
        point = charge < kFaintestCharge ? Point{} : Point{charge, point.shift * left};
    }
    mSettledTime = mClock.elapsedTime();
}

}  // namespace lumenfold::native
