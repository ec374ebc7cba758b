/*
 * Draws the square as a real polygon or hole in the geometry, so that the validity checks can run
 * on it. The constructor inserts it, `update` moves its corners and marks the bad ones, and either
 * ending removes both preview and marks. Only a valid square is then requested from the host.
 */
#include "tools/geoedit/CreatePolygonStroke.h"

#include <algorithm>

namespace lumenfold::tools {
namespace {

constexpr int kCorners = 4;

}  // namespace

CreatePolygonStroke::CreatePolygonStroke(const Dependencies& uses, int frame, Vec2 pointer,
                                         std::optional<int> polyIndex)
    : Stroke(uses), mStart(pointer), mRing(mUses.geo.nextRing(frame, polyIndex)) {
    mUses.geo.insertPolygon(squareFor(pointer), mRing);
}

void CreatePolygonStroke::update(Vec2 pointer) {
    const CVCommon::Ring square = squareFor(pointer);
    // Points count from 1 and the square's corners from 0. All of them move before any is checked,
    // since a check sees the whole ring.
    for (int corner = 1; corner <= kCorners; ++corner) {
        mUses.geo.setPoint(mRing.withPoint(corner), square[corner - 1]);
    }
    _updateValid();
}

bool CreatePolygonStroke::complete(Vec2 /*pointer*/) {
    const bool isValid = _updateValid();
    // Has to be copied out before `cancel` removes the ring.
    const CVCommon::Ring square = mUses.geo.getRing(mRing);
    cancel();
    if (isValid) {
        mUses.geo.requestInsertPolygon(mUses.editor, square, mRing);
    }
    return isValid;
}

void CreatePolygonStroke::cancel() {
    mUses.geo.removePolygon(mRing);
    for (int corner = 1; corner <= kCorners; ++corner) {
        mUses.marks.removeErrorPoint(mRing.withPoint(corner));
    }
}

CVCommon::Ring CreatePolygonStroke::squareFor(Vec2 pointer) const {
    const Vec2 reach = pointer - mStart;
    // The pointer ends up on an edge of the square: from (10, 10) to (13, 6) the half side is 4,
    // which gives 6 to 14 both ways.
    const double half = reach == Vec2{} ? MIN_SIZE : std::max(std::abs(reach.x), std::abs(reach.y));
    return {mStart + Vec2{-half, half}, mStart + Vec2{half, half}, mStart + Vec2{half, -half},
            mStart + Vec2{-half, -half}};
}

bool CreatePolygonStroke::_updateValid() const {
    const bool enclosesAnother = mUses.geo.enclosesAnother(mRing);
    bool areAllValid = true;
    // No early exit, so that each corner's mark is brought up to date.
    for (int corner = 1; corner <= kCorners; ++corner) {
        const PointIndex point = mRing.withPoint(corner);
        const bool isValid =
            !enclosesAnother && mUses.geo.isPointValid(point) && mUses.geo.isSegmentValid(point);
        mUses.marks.setErrorPoint(point, !isValid);
        areAllValid = areAllValid && isValid;
    }
    return areAllValid;
}

}  // namespace lumenfold::tools
