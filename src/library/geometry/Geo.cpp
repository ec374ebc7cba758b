/*
 * Loads a geometry document and reads or changes it in place. An address leads from the frame to
 * its geometry, then to the polygon and the ring, and the public methods share the private
 * accessors for these steps. The local changes write straight into the document's tables.
 * Inserting or removing shifts the later positions of a list, so addresses taken before may name
 * something else afterwards.
 */
#include "library/geometry/Geo.h"

#include <stdexcept>

#include "library/assets/Library.h"
#include "library/geometry/GeoSchema.h"

namespace lumenfold::CVCommon {

Result<Geo> Geo::load(const host::Files& files, std::string_view sDataPath) {
    const Result<Value> document = File::readDocument(files, sDataPath);
    if (!document) {
        return document.failure();
    }
    Geo geo(*document);
    // Checked after construction, so that the check sees the default geometry and the override
    // table that the constructor has filled in.
    if (const Result<> sound = checkGeoDocument(geo.tData); !sound) {
        return sound.failure();
    }
    return geo;
}

void Geo::installLoader(Library& library) {
    // The loader keeps a reference to `library.file`, which must outlive it. A failed load becomes
    // a null pointer, and its reason is dropped.
    library.graphics.setClipGeometryLoader([&file = library.file](const std::string& path) {
        const Result<Geo> geo = load(file.files(), path);
        return geo ? std::make_shared<Geo>(*geo) : nullptr;
    });
}

Geo::Geo(Value document) : tData(std::move(document)) {
    if (tData["tDefaultGeometry"].isAbsent()) {
        tData.set("tDefaultGeometry", newGeometry(kDefaultRect));
    }
    if (tData["tFrameGeometry"].isAbsent()) {
        tData.set("tFrameGeometry", Value::newTable());
    }
}

// Frames without an override share the default geometry, so a local change made through the
// address of one such frame shows in all of them.
const Value& Geo::getGeometry(int frame) const {
    return hasOverride(frame) ? tData["tFrameGeometry"][frame] : tData["tDefaultGeometry"];
}

Rect Geo::getRect(int frame) const {
    const Value& rect = getGeometry(frame)["tRect"];
    return {rect[1].numberOr(0.0), rect[2].numberOr(0.0), rect[3].numberOr(0.0),
            rect[4].numberOr(0.0)};
}

std::vector<PointIndex> Geo::rings(int frame) const {
    std::vector<PointIndex> addresses;
    for (PointIndex exterior{frame, 1}; polygonRecord(exterior).isTable(); ++exterior.polygon) {
        // The exterior is ring 0, hence `<=`: a polygon with two holes yields rings 0, 1 and 2.
        for (int ring = 0; ring <= std::ssize(holes(exterior).items()); ++ring) {
            addresses.push_back(exterior.withRing(ring));
        }
    }
    return addresses;
}

const Value& Geo::polygon(PointIndex pointIndex) const {
    const Value& points = pointIndex.ring == 0 ? polygonRecord(pointIndex)["tExteriorPoints"]
                                               : holes(pointIndex)[pointIndex.ring];
    if (!points.isTable()) {
        throw std::logic_error("The address names no ring of the geometry");
    }
    return points;
}

Vec2 Geo::getPoint(PointIndex pointIndex) const {
    return readPoint(polygon(pointIndex)[pointIndex.point]);
}

PointIndex Geo::neighbor(PointIndex pointIndex, int offset) const {
    const int count = pointCount(pointIndex);
    // `%` keeps the sign of a negative number, so `count` is added before the second one. In a
    // ring of 4, point 1 with offset -1 gives -1, then 3, and so point 4. The ring must not be
    // empty.
    return pointIndex.withPoint(1 + ((pointIndex.point + offset - 1) % count + count) % count);
}

PointIndex Geo::nextRing(int frame, std::optional<int> polyIndex) const {
    const auto next = [](const Value& list) { return static_cast<int>(list.items().size()) + 1; };
    if (polyIndex) {
        return {frame, *polyIndex, next(holes({frame, *polyIndex}))};
    }
    return {frame, next(polygons(frame))};
}

void Geo::setPoint(PointIndex pointIndex, Vec2 point) {
    polygon(pointIndex).set(pointIndex.point, writePoint(point));
}

PointIndex Geo::insertPoint(PointIndex prevPointIndex, Vec2 point) {
    // After point 2 of 4 the new point becomes 3 and the old 3 becomes 4; after point 4 it becomes
    // 1, and all others move up.
    const PointIndex inserted = neighbor(prevPointIndex, 1);
    polygon(inserted).table()->insert(inserted.point, writePoint(point));
    return inserted;
}

void Geo::removePoint(PointIndex pointIndex) {
    polygon(pointIndex).table()->remove(pointIndex.point);
}

void Geo::insertPolygon(const Ring& tPolygon, PointIndex ring) {
    if (ring.ring == 0) {
        polygons(ring.frame).table()->insert(ring.polygon, newPolygon(tPolygon));
        return;
    }
    // A new polygon has no list of holes, so its first hole must create one before the insertion.
    if (holes(ring).isAbsent()) {
        polygonRecord(ring).set("tNegativePolygons", Value::newTable());
    }
    holes(ring).table()->insert(ring.ring, writeRing(tPolygon));
}

void Geo::removePolygon(PointIndex ring) {
    if (ring.ring == 0) {
        polygons(ring.frame).table()->remove(ring.polygon);
        return;
    }
    holes(ring).table()->remove(ring.ring);
    if (holes(ring).items().empty()) {
        // Back to the state in which `newPolygon` leaves a polygon, which `insertPolygon`
        // recognizes as having no list.
        polygonRecord(ring).set("tNegativePolygons", {});
    }
}

Value Geo::newGeometry(const Rect& rect) {
    return Value::record({{"tRect", writeRect(rect)}, {"tPolygons", Value::newTable()}});
}

Value Geo::newPolygon(const Ring& exterior) {
    return Value::record({{"tExteriorPoints", writeRing(exterior)}});
}

Value Geo::writeRect(const Rect& rect) {
    return Value::list({rect.x0, rect.y0, rect.x1, rect.y1});
}

}  // namespace lumenfold::CVCommon
