/*
 * Generates the triangles of all geometries into the document and reads them back for drawing.
 * `triangulate` fills one list of vertices and one of indices, first for the default geometry and
 * then for the overrides, and notes which range of the indices belongs to which. `createBuffers`
 * and `getIndexRange` read these stored values only, so after a change of an outline they give the
 * former mesh until `triangulate` runs again.
 */
#include "library/geometry/Geo.h"
#include "library/geometry/triangulation/Triangulation.h"

namespace lumenfold::CVCommon {
namespace {

int lengthOf(const Value& list) {
    return static_cast<int>(list.items().size());
}

/// From the top left corner of `rect`. Along a side without extent it is 0.
Vec2 textureCoordinate(Vec2 point, const Rect& rect) {
    // The points' y runs upward and the texture's downward: in a rect from 0 to 512, the point
    // (128, 384) gets (0.25, 0.25).
    return {rect.width() == 0.0 ? 0.0 : (point.x - rect.x0) / rect.width(),
            rect.height() == 0.0 ? 0.0 : 1.0 - (point.y - rect.y0) / rect.height()};
}

/// A point gets its vertex when a triangle first uses it.
void addTriangles(const Value& tData, const Triangulation& triangulation, const Rect& rect) {
    const Value& vertices = tData["tVertices"];
    // Stored indices count from 1, so 0 marks a point without a vertex. The map lasts for one
    // polygon, and polygons therefore share no vertices.
    std::vector<int> tTempIndexMap(triangulation.points.size());
    for (const std::size_t corner : triangulation.corners) {
        if (tTempIndexMap[corner] == 0) {
            const Vec2 point = triangulation.points[corner];
            vertices.append(Value::list(
                {Value::list({point.x, point.y, 0}), writePoint(textureCoordinate(point, rect))}));
            tTempIndexMap[corner] = lengthOf(vertices);
        }
        tData["tIndices"].append(tTempIndexMap[corner]);
    }
}

}  // namespace

void Geo::triangulate() {
    // Both lists must be emptied first, because `_triangulateGeometry` appends to them and takes
    // its range from their length.
    tData.set("tVertices", Value::newTable());
    tData.set("tIndices", Value::newTable());
    tData.set("tDefaultIndexRange", _triangulateGeometry(0));
    const Value ranges = Value::newTable();
    for (const Table::Entry& entry : tData["tFrameGeometry"].table()->entries()) {
        ranges.set(entry.key, _triangulateGeometry(entry.key.integerOr(0)));
    }
    tData.set("tFrameIndexRanges", ranges);
}

Value Geo::_triangulateGeometry(int frame) {
    // With 6 indices present, a geometry of one triangle gets the range 7 to 9, and one without
    // polygons 7 to 6, which is empty.
    const int first = lengthOf(tData["tIndices"]) + 1;
    for (const Value& record : polygons(frame).items()) {
        std::vector<Ring> outlines{readRing(record["tExteriorPoints"])};
        for (const Value& hole : record["tNegativePolygons"].items()) {
            outlines.push_back(readRing(hole));
        }
        addTriangles(tData, triangulatePolygon(outlines), getRect(frame));
    }
    return Value::list({first, lengthOf(tData["tIndices"])});
}

host::Mesh Geo::createBuffers() const {
    host::Mesh mesh;
    for (const Value& vertex : tData["tVertices"].items()) {
        const Vec3 position(readPoint(vertex[1]), vertex[1][3].numberOr(0.0));
        mesh.vertices.push_back(host::Vertex::at(position, readPoint(vertex[2])));
    }
    for (const Value& index : tData["tIndices"].items()) {
        // The document counts vertices from 1, the buffer from 0.
        mesh.indices.push_back(static_cast<std::uint32_t>(index.integerOr(0)) - 1U);
    }
    return mesh;
}

Geo::IndexRange Geo::getIndexRange(int frame) const {
    const Value& own = tData["tFrameIndexRanges"][frame];
    const Value& range = own.isTable() ? own : tData["tDefaultIndexRange"];
    const IndexRange found{range[1].integerOr(0), range[2].integerOr(0)};
    // Lets an empty range such as 7 to 6 through. Without a mesh both ends read as 0, which fails
    // the first test and gives the default range.
    return found.first >= 1 && found.last >= found.first - 1 ? found : IndexRange{};
}

}  // namespace lumenfold::CVCommon
