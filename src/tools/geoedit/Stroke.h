#pragma once

#include "library/geometry/Geo.h"
#include "library/kiln/EditRequests.h"
#include "tools/geoedit/ErrorMarks.h"

namespace lumenfold::tools {

/// One gesture of the mouse, from the press to the release. It previews its edit in the tool's copy
/// of the document, and ends with either `complete` or `cancel`, which leave no mark behind.
/// Positions are in the units of the geometry.
class Stroke {
public:
    using PointIndex = CVCommon::PointIndex;

    struct Dependencies {
        CVCommon::Geo& geo;
        ErrorMarks& marks;
        CVKiln::EditRequests& editor;
    };

    explicit Stroke(const Dependencies& uses) : mUses(uses) {}
    virtual ~Stroke() = default;

    /// Moves the preview, and marks what is invalid about it.
    virtual void update(Vec2 pointer) = 0;
    /// Requests the edit if it is valid, else cancels. Answers whether it was requested.
    virtual bool complete(Vec2 pointer) = 0;
    /// Puts the document back as it was.
    virtual void cancel() = 0;

protected:
    /// Sets a point and its mark. A point dragged far enough can take its ring round another, or
    /// past one that must stay within it or round it, which its own tests would not show.
    void previewPoint(PointIndex pointIndex, Vec2 position) const {
        mUses.geo.setPoint(pointIndex, position);
        const bool isValid = mUses.geo.isPointValid(pointIndex, true) &&
                             mUses.geo.isNestingValid(pointIndex.withRing(pointIndex.ring));
        mUses.marks.setErrorPoint(pointIndex, !isValid);
    }

    Dependencies mUses;
};

}  // namespace lumenfold::tools
