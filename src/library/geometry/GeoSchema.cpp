/*
 * Builds the schema tree of a geometry document and tests documents in two stages. Small builders
 * make the nodes from the inside out, and the document's node goes around them. The shape check
 * runs the schema first and then asks for the parts that must be there. The document check starts
 * with the shape check and only then looks up indices and ranges. The first failure ends a check
 * and is what the caller gets.
 */
#include "library/geometry/GeoSchema.h"

#include <algorithm>

#include "library/geometry/CVSchema.h"
#include "library/kiln/SchemaCheck.h"

namespace lumenfold::CVCommon {
namespace {

using CVKiln::SchemaPtr;

SchemaPtr makePolygonSchema() {
    const SchemaPtr exterior =
        CVSchema::array(CVSchema::vec2({}, "A point in the exterior profile of the polygon."),
                        "A list of points comprising the exterior profile of the polygon.");
    const SchemaPtr hole = CVSchema::array(
        CVSchema::vec2({}, "A point in the profile of the negative-space polygon."),
        "An array of points comprising interior profile of a negative-space polygon.");
    const SchemaPtr holes = CVSchema::array(
        hole, "A list of polygons that comprise the negative \"interior\" space of this polygon.");
    return CVSchema::object({{"tExteriorPoints", exterior}, {"tNegativePolygons", holes}},
                            "A polygon definition.");
}

SchemaPtr makeGeometrySchema() {
    const SchemaPtr rect = CVSchema::rect(
        {},
        "The world-space size of the geometry (needed to compute UVs when generating vertex "
        "buffers)");
    const SchemaPtr polygons =
        CVSchema::array(makePolygonSchema(), "A list of polygons comprising this geometry object.");
    return CVSchema::object({{"tRect", rect}, {"tPolygons", polygons}}, "A geometry definition.");
}

SchemaPtr makeVertexSchema() {
    // A vertex has the keys 1 and 2 instead of names, so it is a plain list such as {{0, 0, 0},
    // {0, 1}}.
    return CVSchema::object({{1, CVSchema::vec3({}, "The model-space coordinate for this vertex")},
                             {2, CVSchema::vec2({}, "The uv coordinate for this vertex")}},
                            "A vertex definition");
}

// Tests for tables before it looks inside them, so the order of the operands matters. An empty
// tPolygons passes, since nothing in it lacks an exterior, and a polygon without tNegativePolygons
// passes too.
bool isWholeGeometry(const Value& geometry) {
    const auto hasExterior = [](const Value& polygon) {
        return polygon["tExteriorPoints"].isTable();
    };
    return geometry["tRect"].isTable() && geometry["tPolygons"].isTable() &&
           std::ranges::all_of(geometry["tPolygons"].items(), hasExterior);
}

/// Whether a map, if there is one, has only frame numbers as keys and values that pass a test.
template <typename Test>
bool holdsForEveryFrame(const Value& map, Test test) {
    // A key that is no integer reads as 0 and fails, as 0 and -1 do. A missing map passes, so a
    // caller that needs one must test for it.
    return !map.isTable() || std::ranges::all_of(map.table()->entries(), [&](const auto& entry) {
        return entry.key.integerOr(0) >= 1 && test(entry.value);
    });
}

}  // namespace

SchemaPtr makeGeoSchema() {
    const SchemaPtr rGeometrySchema = makeGeometrySchema();
    return CVSchema::object(
        {
            {"tDefaultGeometry", rGeometrySchema},
            {"tFrameGeometry",
             CVSchema::table(rGeometrySchema, "A table of frame-specific geometry overrides.")},
            {"tVertices", CVSchema::array(makeVertexSchema(),
                                          "A list of unpacked vertices referenced by tIndices for "
                                          "the geometry's triangulation.")},
            {"tIndices", CVSchema::array(CVSchema::number({}, "An index into tVertices"),
                                         "An unpacked list of indices into tVertices that comprise "
                                         "the triangulation for the geometry.")},
            {"tDefaultIndexRange",
             CVSchema::vec2({}, "The range of indices in tIndices for the default geometry.")},
            {"tFrameIndexRanges",
             CVSchema::table(
                 CVSchema::vec2({}, "The range of indices in tIndices for this frame's geometry."),
                 "A table of ranges in tIndices for frame overrides")},
        },
        "A geometry object definition.");
}

Result<> checkGeoShape(const Value& tData) {
    if (Result<> fits = checkAgainst(*makeGeoSchema(), tData); !fits) {
        return fits;
    }
    if (!isWholeGeometry(tData["tDefaultGeometry"])) {
        return Failure{"tDefaultGeometry: expected tRect, and tPolygons with tExteriorPoints"};
    }
    // An empty table is enough here but a missing one is not, in contrast to tFrameIndexRanges in
    // checkGeoDocument.
    if (!tData["tFrameGeometry"].isTable() ||
        !holdsForEveryFrame(tData["tFrameGeometry"], isWholeGeometry)) {
        return Failure{"tFrameGeometry: expected whole geometries under frame numbers"};
    }
    const auto isVertex = [](const Value& vertex) { return vertex.items().size() == 2; };
    if (!std::ranges::all_of(tData["tVertices"].items(), isVertex)) {
        return Failure{"tVertices: expected a position and a texture coordinate in each"};
    }
    return {};
}

Result<> checkGeoDocument(const Value& tData) {
    if (Result<> shaped = checkGeoShape(tData); !shaped) {
        return shaped;
    }
    // An index that is no integer is looked up as 0, which is no place in a list that counts from
    // 1.
    const auto namesVertex = [&](const Value& index) {
        return tData["tVertices"][index.integerOr(0)].isTable();
    };
    if (!std::ranges::all_of(tData["tIndices"].items(), namesVertex)) {
        return Failure{"tIndices: an index is out of range"};
    }
    const auto namesIndices = [&](const Value& range) {
        // Both ends are included, and a last one just before the first makes an empty range. With
        // six indices, {4, 6} and the empty {7, 6} pass, while {4, 7} reaches too far and {5, 3}
        // runs backwards. A missing first bound becomes 0 and a missing last one -1, so either
        // fails, but a range that is absent as a whole passes.
        const int first = range[1].integerOr(0);
        const int last = range[2].integerOr(-1);
        return range.isAbsent() ||
               (first >= 1 && last >= first - 1 && last <= std::ssize(tData["tIndices"].items()));
    };
    if (!namesIndices(tData["tDefaultIndexRange"]) ||
        !holdsForEveryFrame(tData["tFrameIndexRanges"], namesIndices)) {
        return Failure{"an index range reaches beyond tIndices"};
    }
    return {};
}

}  // namespace lumenfold::CVCommon
