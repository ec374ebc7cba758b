#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "library/assets/ClipGeometry.h"
#include "library/geometry/Ring.h"

namespace lumenfold::host {
class Files;
}

namespace lumenfold::CVKiln {
class EditRequests;
}

namespace lumenfold::CVCommon {

struct Library;

/// The address of a point, and of the segment that starts at it. Without `point` it names a ring.
struct PointIndex {
    /// Selects the frame's override if it has one. No frame is 0, so that is the default geometry.
    int frame = 0;
    /// From 1.
    int polygon = 0;
    /// 0 for the exterior ring; holes count from 1.
    int ring = 0;
    /// From 1.
    int point = 0;

    bool operator==(const PointIndex&) const = default;

    PointIndex withPoint(int position) const { return {frame, polygon, ring, position}; }
    PointIndex withRing(int number) const { return {frame, polygon, number}; }
};

/// One ".geo" document: polygons with holes, laid over the frames of a sprite sheet, and the
/// triangles generated from them. Units are pixels from the lower left corner of the untrimmed
/// frame, y upward. Every address given must name something that exists.
class Geo final : public ClipGeometry {
public:
    struct Hit {
        PointIndex pointIndex;
        double distanceSquared = 0.0;
    };

    /// Of a document without a default geometry.
    static constexpr Rect kDefaultRect{0.0, 0.0, 512.0, 512.0};

    /// Fails for a file that is missing or ill-shaped, or has an index out of range.
    static Result<Geo> load(const host::Files& files, std::string_view sDataPath);
    /// Lets the library's sprite sheets be drawn through their clip geometry.
    static void installLoader(Library& library);

    /// Shares the table, and fills in its default geometry and its overrides where it has none.
    explicit Geo(Value tData);

    const Value& data() const { return tData; }

    // Reading

    const Value& getGeometry(int frame) const;
    bool hasOverride(int frame) const { return tData["tFrameGeometry"][frame].isTable(); }
    Rect getRect(int frame) const;
    /// The addresses of a geometry's rings: of each polygon the exterior, then the holes.
    std::vector<PointIndex> rings(int frame) const;
    /// The document's list of a ring's points.
    const Value& polygon(PointIndex pointIndex) const;
    Ring getRing(PointIndex pointIndex) const { return readRing(polygon(pointIndex)); }
    Vec2 getPoint(PointIndex pointIndex) const;
    /// The point `offset` places further round the ring, in either direction.
    PointIndex neighbor(PointIndex pointIndex, int offset) const;
    /// The address that a ring gets when it is appended: as a hole to the polygon if one is given,
    /// else as a polygon of its own.
    PointIndex nextRing(int frame, std::optional<int> polyIndex) const;

    // Hit tests. Among equals the first in the order of `rings` wins.

    /// A hole is no part of its polygon.
    std::optional<int> findPolygon(int frame, Vec2 point) const;
    std::optional<PointIndex> findNegativePolygon(int frame, Vec2 point) const;
    std::optional<Hit> closestPoint(int frame, Vec2 point) const;
    std::optional<Hit> closestSegment(int frame, Vec2 point) const;

    // Validity

    /// The point lies in no other polygon and no other hole of its own, and that of a hole lies
    /// inside its exterior ring. With `bCheckSegments` its two segments must be valid too.
    bool isPointValid(PointIndex pointIndex, bool bCheckSegments = false) const;
    /// The segment crosses no edge of the geometry.
    bool isSegmentValid(PointIndex pointIndex) const;
    /// Every point and segment of the ring is valid.
    bool isPolygonValid(PointIndex ring) const;
    /// Whether another polygon or a sibling hole lies wholly within the ring, which none of its
    /// points or segments would show. A polygon that lies in a hole of the ring's own polygon is
    /// outside that polygon, and so does not count.
    bool enclosesAnother(PointIndex ring) const;
    /// Whether the rings still nest as they must once this one has changed, which none of its
    /// points or segments would show: it encloses no other ring, as an exterior it keeps its
    /// polygon's holes inside it, and as a hole it leaves no other polygon in the solid part of its
    /// polygon.
    bool isNestingValid(PointIndex ring) const;

    // Local changes, for previews

    void setPoint(PointIndex pointIndex, Vec2 point);
    /// A point on the closing segment becomes the ring's first. Returns its address.
    PointIndex insertPoint(PointIndex prevPointIndex, Vec2 point);
    void removePoint(PointIndex pointIndex);
    void insertPolygon(const Ring& tPolygon, PointIndex ring);
    /// The last hole takes the list of holes with it.
    void removePolygon(PointIndex ring);

    // Requests to the editor host, for which the document must be prepared for editing

    /// Asks for an override without polygons.
    void requestCustomizeFrame(CVKiln::EditRequests& editor, int frame, const Rect& rect) const;
    void requestModifyRect(CVKiln::EditRequests& editor, int frame, const Rect& rect) const;
    void requestModifyPoint(CVKiln::EditRequests& editor, PointIndex pointIndex, Vec2 point) const;
    void requestInsertPoint(CVKiln::EditRequests& editor, PointIndex prevPointIndex,
                            Vec2 point) const;
    /// A ring that would be left with fewer than three points is removed whole.
    void requestRemovePoint(CVKiln::EditRequests& editor, PointIndex pointIndex) const;
    void requestModifyPolygon(CVKiln::EditRequests& editor, const Ring& tPolygon,
                              PointIndex ring) const;
    void requestInsertPolygon(CVKiln::EditRequests& editor, const Ring& tPolygon,
                              PointIndex ring) const;
    void requestRemovePolygon(CVKiln::EditRequests& editor, PointIndex ring) const;
    /// The four generated values, as one transaction.
    void sendGeneratedData(CVKiln::EditRequests& editor) const;

    // The mesh. Its triangles turn either way, so it must be drawn without culling.

    /// Replaces the document's vertices, indices and index ranges.
    void triangulate();
    /// Both are empty until a mesh has been generated.
    host::Mesh createBuffers() const override;
    IndexRange getIndexRange(int frame) const override;

private:
    static Value newGeometry(const Rect& rect);
    static Value newPolygon(const Ring& exterior);
    static Value writeRect(const Rect& rect);

    const Value& polygons(int frame) const { return getGeometry(frame)["tPolygons"]; }
    const Value& polygonRecord(PointIndex ring) const { return polygons(ring.frame)[ring.polygon]; }
    const Value& holes(PointIndex ring) const { return polygonRecord(ring)["tNegativePolygons"]; }
    int pointCount(PointIndex ring) const { return static_cast<int>(polygon(ring).items().size()); }

    bool polygonContains(PointIndex polygon, Vec2 point) const;
    /// Whether a hole of the ring's polygon, other than that ring, contains the point.
    bool otherHoleContains(PointIndex ring, Vec2 point) const;

    /// Appends the triangles of a geometry and returns their range.
    Value _triangulateGeometry(int frame);

    Value tData;
};

}  // namespace lumenfold::CVCommon
