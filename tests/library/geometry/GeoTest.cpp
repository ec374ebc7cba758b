/*
 * Tests Geo, which reads polygons with holes from a document, answers questions about points, asks
 * a host for edits and cuts the polygons into triangles. Most tests share one small document of a
 * square and a triangle, and its coordinates are chosen so that expected values can be worked out
 * by hand. A PointIndex gives frame, polygon, ring and point: polygons and points count from 1,
 * and ring 0 is the exterior with the holes after it. The last test goes through the file and the
 * sprite sheet to drawn pixels.
 */
#include "library/geometry/Geo.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/Document.h"
#include "base/Json.h"
#include "library/geometry/GeoSchema.h"
#include "library/kiln/EditRequests.h"
#include "library/kiln/Editable.h"
#include "support/library/TestLibrary.h"

namespace lumenfold::CVCommon {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

/// A square with two holes, and a triangle beside it.
constexpr std::string_view kDocument = R"(return {tDefaultGeometry = {
    tRect = {0, 0, 200, 100},
    tPolygons = {
        {tExteriorPoints = {{0, 100}, {100, 100}, {100, 0}, {0, 0}},
         tNegativePolygons = {{{10, 10}, {30, 10}, {20, 30}}, {{60, 60}, {80, 60}, {70, 80}}}},
        {tExteriorPoints = {{120, 0}, {200, 0}, {160, 100}}},
    }}})";

// Stands in for the host and writes each request down as one line of text without carrying it out,
// so the document stays as it was between requests. Transactions run at once, and their requests
// land in the same list.
struct RequestLog : CVKiln::EditRequests {
    void requestModifyField(const Value& table, const Value& field, const Value& value) override {
        note("modify", table, field, value);
    }
    void requestInsertField(const Value& table, int index, const Value& value) override {
        note("insert", table, index, value);
    }
    void requestRemoveField(const Value& table, int index) override {
        note("remove", table, index, {});
    }
    void sendTransaction(const std::function<void()>& transaction) override { transaction(); }

    // Builds the line from the table's path with the key at its end. A request to insert at place
    // 1 of the first exterior reads "insert 1 tExteriorPoints 1 [1,2]". A removal passes an absent
    // value, and its line ends after the key.
    void note(std::string line, const Value& table, const Value& key, const Value& value) {
        const Value path = CVKiln::Editable::path(table);
        path.append(key);
        // The way to the list of polygons is the same in all.
        for (const Value& step : path.items().subspan(2)) {
            line += ' ' + step.toString();
        }
        lines.push_back(value.isAbsent() ? line : line + ' ' + *writeJson(value));
    }

    std::vector<std::string> lines;
};

struct GeoTest : testing::Test {
    Geo geo{*parseDocument(kDocument)};
};

TEST_F(GeoTest, LoadsOnlySoundDocuments) {
    const TestCore host;
    const auto load = [&](std::string_view fields) {
        host.write("a.geo", fmt::format("return {{{}}}", fields));
        return Geo::load(host.core.files, "a.geo");
    };
    EXPECT_FALSE(Geo::load(host.core.files, "missing.geo"));
    // An empty document is sound, and a frame without geometry of its own falls back to a rect of
    // 512 by 512.
    EXPECT_EQ(load("")->getRect(3), (Rect{0, 0, 512, 512}));

    // Each entry is the inside of a returned table, with a part of the reason it must be refused.
    // The later ones concern stored triangles: index 2 with a single vertex, and ranges that do
    // not fit an empty index list.
    const std::pair<const char*, const char*> faults[] = {
        {"{", "line 1"},
        {"tDefaultGeometry = 4", "tDefaultGeometry: expected a table"},
        {"tDefaultGeometry = {tPolygons = {}}", "tRect"},
        {"tDefaultGeometry = {tRect = {0, 0, 1, 1}, tPolygons = {{}}}", "tExteriorPoints"},
        {"tDefaultGeometry = {tRect = {0, 0, 1, 1}, tPolygons = {{tExteriorPoints = {{1}}}}}",
         "tPolygons: 1: tExteriorPoints: 1: expected 2 numbers"},
        {"tFrameGeometry = {x = {tRect = {0, 0, 1, 1}, tPolygons = {}}}", "frame numbers"},
        {"tVertices = {{{0, 0, 0}}}", "tVertices"},
        {"tVertices = {{{0, 0, 0}, {0, 0}}}, tIndices = {1, 2}", "out of range"},
        {"tIndices = {}, tDefaultIndexRange = {1, 3}", "beyond"},
        {"tIndices = {}, tFrameIndexRanges = {[4] = {0, 0}}", "beyond"},
    };
    for (const auto& [fields, reason] : faults) {
        EXPECT_THAT(load(fields).reason(), HasSubstr(reason));
    }
}

TEST_F(GeoTest, FindsWhatLiesUnderAndNearAPoint) {
    EXPECT_EQ(geo.findPolygon(0, {160, 20}), 2);
    // The point is inside the square's outline but in its second hole, which does not count as the
    // polygon.
    EXPECT_EQ(geo.findPolygon(0, {70, 65}), std::nullopt);
    EXPECT_EQ(geo.findNegativePolygon(0, {70, 65}), (PointIndex{0, 1, 2}));
    EXPECT_EQ(geo.findNegativePolygon(0, {50, 50}), std::nullopt);

    // The corners (100, 0) and (120, 0) are both 10 away; the tie goes to the one met first, in
    // polygon 1.
    const auto halfway = geo.closestPoint(0, {110, 0});
    EXPECT_EQ(halfway->pointIndex, (PointIndex{0, 1, 0, 3}));
    EXPECT_EQ(halfway->distanceSquared, 100);
    // The nearest edge is the one that closes the ring, from point 4 back to point 1. A segment
    // goes by its starting point, hence 4, and 3 * 3 = 9.
    const auto closing = geo.closestSegment(0, {-3, 50});
    EXPECT_EQ(closing->pointIndex, (PointIndex{0, 1, 0, 4}));
    EXPECT_EQ(closing->distanceSquared, 9);
    // Steps wrap round in both directions: six back from point 1 in a ring of four lands on point
    // 3.
    EXPECT_EQ(geo.neighbor({0, 1, 0, 1}, -6).point, 3);
    EXPECT_FALSE(Geo(Value::newTable()).closestSegment(0, {}));
}

TEST_F(GeoTest, JudgesMovedPoints) {
    // The first flag judges the moved point by itself, the second also the segments that meet
    // there. They differ for "through another polygon", where the point lands in the open at (250,
    // 10) but its edge from (100, 100) crosses the triangle. Merely touching a corner is allowed.
    const struct {
        const char* name;
        PointIndex point;
        Vec2 to;
        bool isValidAlone;
        bool isValidWithSegments;
    } cases[] = {
        {"in the open", {0, 1, 0, 3}, {110, -10}, true, true},
        {"touching from outside", {0, 2, 0, 1}, {100, 0}, true, true},
        {"into another polygon", {0, 1, 0, 3}, {160, 10}, false, false},
        {"through another polygon", {0, 1, 0, 3}, {250, 10}, true, false},
        {"into its own hole", {0, 1, 0, 4}, {20, 15}, false, false},
        {"out of its exterior", {0, 1, 1, 1}, {-10, 10}, false, false},
        {"into a sibling hole", {0, 1, 1, 3}, {70, 65}, false, false},
    };
    for (const auto& [name, point, to, isValidAlone, isValidWithSegments] : cases) {
        // The copy keeps a moved point from reaching the next case through shared tables.
        Geo moved(deepCopy(geo.data()));
        moved.setPoint(point, to);
        EXPECT_EQ(moved.isPointValid(point), isValidAlone) << name;
        EXPECT_EQ(moved.isPointValid(point, true), isValidWithSegments) << name;
        EXPECT_EQ(moved.isPolygonValid(point), isValidWithSegments) << name;
    }
}

TEST_F(GeoTest, RequestsEditsAtTheirPlaces) {
    CVKiln::Schema::prepareForEditing(geo.data());
    RequestLog host;
    geo.requestInsertPoint(host, {0, 1, 0, 4}, {1, 2});
    geo.requestRemovePoint(host, {0, 1, 0, 2});
    // This hole and the triangle below have three points each, so taking one away asks for the
    // whole ring or polygon to be removed, while the square above loses just a point.
    geo.requestRemovePoint(host, {0, 1, 2, 1});
    geo.requestRemovePoint(host, {0, 2, 0, 1});
    geo.requestInsertPolygon(host, {{1, 2}}, geo.nextRing(0, 1));
    // Polygon 2 has no list of holes yet, so the request sets a new list holding the ring rather
    // than inserting into one.
    geo.requestInsertPolygon(host, {{1, 2}}, geo.nextRing(0, 2));
    geo.requestModifyPolygon(host, {{1, 2}}, {0, 1, 2});
    geo.requestModifyPolygon(host, {{1, 2}}, {0, 2, 0});
    EXPECT_THAT(
        host.lines,
        ElementsAre("insert 1 tExteriorPoints 1 [1,2]", "remove 1 tExteriorPoints 2",
                    "remove 1 tNegativePolygons 2", "remove 2",
                    "insert 1 tNegativePolygons 3 [[1,2]]", "modify 2 tNegativePolygons [[[1,2]]]",
                    "modify 1 tNegativePolygons 2 [[1,2]]", "modify 2 tExteriorPoints [[1,2]]"));
    // Geo itself changed nothing: edits are only asked for.
    EXPECT_TRUE(deepEqual(geo.data(), Geo(*parseDocument(kDocument)).data()));
}

TEST_F(GeoTest, GeneratesTheDefaultGeometryFirstAndThenTheOverrides) {
    geo.data().set("tFrameGeometry", *parseDocument(R"(return {
        [7] = {tRect = {0, 0, 9, 9}, tPolygons = {}},
        [3] = {tRect = {2, 0, 2, 4}, tPolygons = {{tExteriorPoints = {{0, 0}, {4, 1}, {0, 4}}}}},
    })"));
    geo.triangulate();

    EXPECT_TRUE(checkGeoDocument(geo.data()));
    // The square and its holes have 10 points, which make 10 + 2 * 2 - 2 = 12 triangles; the
    // triangle adds one. That is 13 * 3 = 39 indices.
    EXPECT_EQ(*writeJson(geo.data()["tDefaultIndexRange"]), "[1,39]");
    // Frame 7 has no polygons, so its range is empty, written with the last index one before the
    // first. Frame 3 then takes 40 to 42, and frame 4, without an override, shares the default
    // range.
    EXPECT_EQ(*writeJson(geo.data()["tFrameIndexRanges"][7]), "[40,39]");
    EXPECT_EQ(geo.getIndexRange(3).last, 42);
    EXPECT_EQ(geo.getIndexRange(4).last, 39);
    ASSERT_EQ(geo.data()["tVertices"].items().size(), 16U);
    // The first 13 vertices belong to the default geometry. Here v = 1 - 1 / 4 = 0.75, as v runs
    // against y, and u is 0 because the rect goes from 2 to 2 and has no width to divide by.
    EXPECT_EQ(*writeJson(geo.data()["tVertices"][16]), "[[4,1,0],[0,0.75]]");
}

TEST_F(GeoTest, CutsTheFramesOfASpriteSheet) {
    TestLibrary host;
    // Comes before the writing because the triangles are stored in the document itself.
    geo.triangulate();
    host.write("Data/sheet.geo", *writeDocument(geo.data()));
    host.writeAsset("sheet.png", Picture::ofRows({{kRed}, {kBlue}}).png());
    host.writeAsset("sheet.lua", R"(return {texture = "sheet.png", frames = {{name = "a.png",
        uvRect = {u0 = 0, v0 = 0, u1 = 1, v1 = 1}, spriteSourceSize = {width = 200, height = 100}}}})");
    Geo::installLoader(host.library);

    const auto sheet = host.graphics.loadSpriteSheet("sheet", false, {.loadClipGeometry = true});
    host::Layer layer;
    const auto sprite = host.graphics.newSprite("a", {layer}, sheet.get());
    host.screen.show(layer);
    const Picture picture = host.screen.render();
    // The samples count y downward, so -90 is y = 90 in the geometry. They fall in the square's
    // red upper half, the triangle's blue lower half, the second hole and the gap between the
    // polygons; the last two must stay black.
    EXPECT_THAT(picture.fromCenter({50, -90}), IsColor(kRed));
    EXPECT_THAT(picture.fromCenter({160, -10}), IsColor(kBlue));
    EXPECT_THAT(picture.fromCenter({70, -65}), IsColor(kBlack));
    EXPECT_THAT(picture.fromCenter({110, -50}), IsColor(kBlack));
}

}  // namespace
}  // namespace lumenfold::CVCommon
