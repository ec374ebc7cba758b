#pragma once

#include <set>
#include <tuple>

#include "library/geometry/Geo.h"

namespace lumenfold::tools {

/// The points that the running stroke has found invalid, in the geometry being edited: the frame of
/// an address does not count.
class ErrorMarks {
public:
    using PointIndex = CVCommon::PointIndex;

    void addErrorPoint(PointIndex pointIndex) { _tErrorPoints.insert(keyOf(pointIndex)); }
    void removeErrorPoint(PointIndex pointIndex) { _tErrorPoints.erase(keyOf(pointIndex)); }
    void setErrorPoint(PointIndex pointIndex, bool bIsError) {
        bIsError ? addErrorPoint(pointIndex) : removeErrorPoint(pointIndex);
    }
    bool isErrorPoint(PointIndex pointIndex) const {
        return _tErrorPoints.contains(keyOf(pointIndex));
    }

private:
    using Key = std::tuple<int, int, int>;

    static Key keyOf(PointIndex index) { return {index.polygon, index.ring, index.point}; }

    std::set<Key> _tErrorPoints;
};

}  // namespace lumenfold::tools
