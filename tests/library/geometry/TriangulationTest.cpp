/*
 * Judges a triangulation by what can be measured: the area it covers, how many triangles lie over
 * a sample point, and equality with the stepwise reference cut. PolygonMaker grows polygons from a
 * seed, trianglesOf turns the returned corner indices into rings of three points, and areaOf and
 * countContaining measure rings and triangles alike. Hand-made cases add touching, repeated and
 * flat shapes that random growth rejects. The last test feeds crossing rings, where no area can be
 * expected, and checks the indices alone.
 */
#include "library/geometry/triangulation/Triangulation.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "base/Math.h"
#include "library/geometry/StepwiseCut.h"

namespace lumenfold::CVCommon {
namespace {

using Rings = std::vector<Ring>;

// The cross products of the start and end of the edges add up to twice the signed area. Dropping
// the sign makes the result independent of the direction of the ring, and an empty ring gives 0.
double areaOf(const Ring& ring) {
    double twice = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        twice += Math::cross(edgeEndingAt(ring, i).from, ring[i]);
    }
    return std::abs(twice) / 2.0;
}

Rings trianglesOf(const Rings& polygon) {
    const auto [points, corners] = triangulatePolygon(polygon);
    Rings triangles;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        triangles.push_back({points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]});
    }
    return triangles;
}

// Adds unsigned areas, so triangles that overlap raise the sum instead of cancelling out. Given a
// polygon rather than triangles, it adds the holes to the exterior.
double areaOf(const Rings& triangles) {
    double sum = 0.0;
    for (const Ring& triangle : triangles) {
        sum += areaOf(triangle);
    }
    return sum;
}

long countContaining(const Rings& rings, Vec2 point) {
    return std::ranges::count_if(rings, [&](const Ring& ring) { return contains(ring, point); });
}

/// Grows random polygons point by point, on a grid or off it.
class PolygonMaker {
public:
    // The size is the side of the square that holds the points, which start at 0 on both axes.
    PolygonMaker(std::uint64_t seed, int size, bool isOnGrid)
        : mRandom(seed), mSize(size), mIsOnGrid(isOnGrid) {}

    Rings make() {
        Rings polygon;
        // An attempt that breaks the polygon is thrown away, so the number of points differs from
        // seed to seed. Until a first triangle fits, each attempt tries a new one; later every
        // third attempt tries a hole and the others bend an existing ring.
        for (int attempt = 0; attempt < 150; ++attempt) {
            Rings grown = polygon;
            if (polygon.empty() || attempt % 3 == 0) {
                const Vec2 first = point();
                const int reach = polygon.empty() ? mSize : mSize / 4;
                grown.push_back({first, near(first, reach), near(first, reach)});
            } else {
                // For the first 25 attempts points go to the exterior alone, which lets it grow
                // before holes take up the room.
                Ring& ring = grown[attempt < 25 ? 0 : pick(grown.size())];
                const int place = pick(ring.size());
                ring.insert(ring.begin() + place, near(ring[place], mSize / 2));
            }
            if (isValid(grown)) {
                polygon = grown;
            }
        }
        return polygon;
    }

    Vec2 anywhere() { return Vec2{mRandom.next(), mRandom.next()} * mSize; }

private:
    /// Simple rings that keep clear of each other, the holes inside the first and side by side.
    static bool isValid(const Rings& polygon) {
        std::vector<Segment> edges;
        for (const Ring& ring : polygon) {
            const long around = std::ranges::count_if(polygon, [&](const Ring& other) {
                return &other != &ring && contains(other, ring[0]);
            });
            // The first ring must lie in no other, and a later one in exactly one, which must be
            // the first. A hole within a hole would count two. Testing one point per ring is
            // enough because the edge checks below refuse rings that cross.
            if (around != (&ring == polygon.data() ? 0 : 1) ||
                (around == 1 && !contains(polygon[0], ring[0]))) {
                return false;
            }
            for (std::size_t i = 0; i < ring.size(); ++i) {
                edges.push_back(edgeEndingAt(ring, i));
            }
        }
        // The end of an edge lies on that edge and on the next, and must lie on no other.
        return std::ranges::all_of(edges, [&](Segment edge) {
            return std::ranges::none_of(edges,
                                        [&](Segment other) { return crosses(edge, other); }) &&
                   std::ranges::count_if(
                       edges, [&](Segment other) { return liesOn(other, edge.to); }) == 2;
        });
    }

    int pick(std::size_t count) { return mRandom.between(0, static_cast<int>(count) - 1); }
    Vec2 point() { return snapped(anywhere()); }
    Vec2 near(Vec2 center, int reach) {
        // Scales a random point to an offset from -1 to 1 on each axis, times the reach. With size
        // 8 and reach 4, a draw of 6 gives 6 * 0.25 - 1 = 0.5 and moves by 2; from 7 that leads to
        // 9, which wraps round to 1 and so stays in the square.
        const Vec2 moved = center + (anywhere() * (2.0 / mSize) - Vec2{1.0, 1.0}) * reach;
        return snapped({Math::mod(moved.x, mSize), Math::mod(moved.y, mSize)});
    }
    Vec2 snapped(Vec2 at) const {
        return mIsOnGrid ? Vec2{std::round(at.x), std::round(at.y)} : at;
    }

    Random mRandom;
    int mSize;
    bool mIsOnGrid;
};

TEST(TriangulationTest, CoversRandomPolygonsWithHolesExactlyOnce) {
    int holeCount = 0;
    for (int seed = 1; seed <= 150; ++seed) {
        // Sizes run from 6 to 16. Every fifth seed leaves the grid; the others stay on it, where
        // many points share a height.
        PolygonMaker maker(seed, 6 + seed % 11, seed % 5 != 0);
        const Rings polygon = maker.make();
        const Rings triangles = trianglesOf(polygon);
        // The sum over the polygon is exterior plus holes, so twice the exterior minus that sum
        // leaves exterior minus holes: 400 with a hole of 18 gives 800 - 418 = 382.
        ASSERT_NEAR(areaOf(triangles), 2.0 * areaOf(polygon.at(0)) - areaOf(polygon), 1e-9) << seed;
        for (int sample = 0; sample < 100; ++sample) {
            const Vec2 point = maker.anywhere();
            // A point in the exterior alone counts 1, one in a hole counts 2 and thus 0 after the
            // remainder. Equality therefore rules out both gaps and doubly covered spots, which
            // the area alone could let offset each other.
            ASSERT_EQ(countContaining(triangles, point), countContaining(polygon, point) % 2)
                << seed;
        }
        holeCount += static_cast<int>(polygon.size()) - 1;
    }
    // Keeps the test from passing on polygons that hardly ever have a hole.
    EXPECT_GT(holeCount, 100);
}

TEST(TriangulationTest, WithoutPointsAtOneHeightGivesTheTrianglesOfTheFormat) {
    int holeCount = 0;
    for (int seed = 1; seed <= 150; ++seed) {
        // Off the grid, because the reference cut takes no care of points at one height.
        Rings polygon = PolygonMaker(seed, 6 + seed % 11, false).make();
        // The second pass sees the same polygon with its rings reversed, so the order of triangles
        // is compared for both directions.
        for (int direction = 0; direction < 2; ++direction) {
            ASSERT_EQ(trianglesOf(polygon), test::cutStepwise(polygon)) << seed;
            for (Ring& ring : polygon) {
                std::ranges::reverse(ring);
            }
        }
        holeCount += static_cast<int>(polygon.size()) - 1;
    }
    EXPECT_GT(holeCount, 100);
}

TEST(TriangulationTest, CoversAwkwardPolygonsInEitherDirection) {
    const Ring box{{-10, 10}, {10, 10}, {10, -10}, {-10, -10}};
    const struct {
        const char* name;
        Rings polygon;
        double area;
    } cases[] = {
        {"a hole with a level foot", {box, {{-3, -3}, {3, -3}, {0, 3}}}, 382},
        {"a hole that touches an edge", {box, {{-3, 0}, {3, 0}, {0, -10}}}, 370},
        {"a hole that touches a corner", {box, {{-10, 10}, {0, 4}, {-4, 0}}}, 368},
        {"a hole along an edge", {box, {{-10, 2}, {0, 2}, {0, -2}, {-10, -2}}}, 360},
        {"holes that touch", {box, {{0, 0}, {4, 2}, {4, -2}}, {{0, 0}, {-4, 2}, {-4, -2}}}, 384},
        {"a repeated point", {{{0, 0}, {4, 0}, {4, 0}, {0, 4}, {0, 0}}}, 8},
        {"a spike", {{{0, 0}, {4, 0}, {9, 0}, {4, 0}, {0, 4}}}, 8},
        {"holes without area", {box, {}, {{1, 1}, {2, 2}}, {{0, 0}, {1, 0}, {2, 0}}}, 400},
        {"an exterior without area", {{{0, 0}, {1, 1}}, box}, 0},
    };
    // The binding copies the case, so reversing leaves the table alone. One more ring is reversed
    // after each check: two rings are tested as given, with the first reversed, and with both
    // reversed. The coordinates are small whole numbers, which lets the areas be compared without
    // a tolerance.
    for (auto [name, polygon, area] : cases) {
        for (Ring& ring : polygon) {
            EXPECT_EQ(areaOf(trianglesOf(polygon)), area) << name;
            std::ranges::reverse(ring);
        }
        EXPECT_EQ(areaOf(trianglesOf(polygon)), area) << name;
    }
}

TEST(TriangulationTest, CutsAnArrowHeadFromItsNotchToItsTip) {
    const Vec2 tip{0, 10};
    const Vec2 notch{0, 4};
    // The notch bends inwards, so a cut between the two side corners would run outside the shape.
    // The cut from tip to notch is the one that remains, and the expected value also fixes the
    // order of triangles and corners.
    EXPECT_EQ(trianglesOf({{tip, {6, 1}, notch, {-6, 0}}}),
              (Rings{{tip, {-6, 0}, notch}, {tip, {6, 1}, notch}}));
}

TEST(TriangulationTest, SurvivesRingsThatCross) {
    Random random(7);
    for (int round = 0; round < 200; ++round) {
        // Eight points per ring on a grid of five by five make crossings and repeated points
        // common. The result has no right area, but an index past the points would make a caller
        // read out of bounds.
        Rings polygon(3, Ring(8));
        for (Ring& ring : polygon) {
            std::ranges::generate(ring, [&] {
                return Vec2{1.0 * random.between(0, 4), 1.0 * random.between(0, 4)};
            });
        }
        const auto [points, corners] = triangulatePolygon(polygon);
        ASSERT_THAT(corners, testing::Each(testing::Lt(points.size())));
    }
}

}  // namespace
}  // namespace lumenfold::CVCommon
