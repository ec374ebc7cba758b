/*
 * Draws shapes into a small picture and checks their pixels, area, triangles and draw calls. The
 * fixture puts one white prop on a black background, so a pixel's red tells how much of it the
 * shape covers. A test sets mode, radii, arc or colour on the prop and renders anew; what it set
 * before stays in force.
 */
#include "native/shapes/ShapeProp.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

#include "base/Math.h"
#include "native/shapes/ShapeDeck.h"
#include "support/TestCore.h"
#include "support/render/TestDisplay.h"

namespace lumenfold::test {
namespace {

using enum native::DrawMode;

class ShapePropTest : public testing::Test {
protected:
    static constexpr int kSize = 128;

    ShapePropTest() {
        screen.device.setClearColor(kBlack);
        screen.showMirrored(layer);
        prop.setDeck(&deck);
        layer.insertProp(prop);
    }

    /// In pixels, counting those on an edge by how much they are covered.
    double paintedArea() { return screen.render().average().r * kSize * kSize; }

    TestCore host;
    TestDisplay screen{host.core, {kSize, kSize}};
    host::Layer layer;
    native::ShapeDeck deck;
    native::ShapeProp prop;
};

TEST_F(ShapePropTest, EachModeCoversItsOwnFigure) {
    struct Case {
        native::DrawMode mode;
        double inner;
        std::vector<Vec2> covered;
        std::vector<Vec2> clear;
    };
    // Set once for the whole table: it cuts DrawModeArc to a quarter and must leave the circles
    // whole.
    prop.SetArcRadians(-Math::halfPi, 0.0);
    // Probes sit close to the edges: {33, 33} is 46.7 from the centre and inside 50, {37, 37} is
    // 52.3 and outside. A diamond goes by |x| + |y|, so {20, 20} gives 40, between 30 and 50.
    for (const Case& each : {
             Case{DrawModeCircle, 0.0, {{0, 0}, {33, 33}}, {{37, 37}}},
             Case{DrawModeCircle, 30.0, {{-40, 0}, {0, 40}}, {{0, 0}, {19, 19}, {0, 52}}},
             Case{DrawModeArc, 30.0, {{28, -28}}, {{28, 28}, {-28, -28}, {-28, 28}}},
             Case{DrawModeX, 44.0, {{0, 0}, {32, 32}, {-32, 32}}, {{12, 0}, {0, 12}, {38, 38}}},
             Case{DrawModeInvertedQuad, 10.0, {{0, 0}, {-29, -29}, {14, 0}}, {{22, 0}, {0, -22}}},
             Case{DrawModeDoubleTriangle, 0.0, {{12, 30}, {-12, -30}}, {{8, 0}, {-8, 0}}},
             Case{DrawModeStar, 25.0, {{0, 0}, {0, -42}, {0, 22}}, {{0, 28}, {20, -27}}},
             Case{DrawModeDiamond, 30.0, {{44, 0}, {20, 20}}, {{12, 12}, {28, 28}}},
         }) {
        SCOPED_TRACE(static_cast<int>(each.mode));
        prop.SetDrawMode(each.mode);
        prop.SetRadii(each.inner, 50.0);
        const Picture picture = screen.render();
        for (const Vec2 point : each.covered) {
            EXPECT_THAT(picture.fromCenter(point), IsColor(kWhite)) << point.x << "," << point.y;
        }
        for (const Vec2 point : each.clear) {
            EXPECT_THAT(picture.fromCenter(point), IsColor(kBlack)) << point.x << "," << point.y;
        }
    }
}

TEST_F(ShapePropTest, FeatheredEdgesKeepTheTrueAreaEvenOfAHairline) {
    for (const auto& [inner, outer] : {std::pair{0.0, 40.0}, {30.0, 40.0}, {40.0, 40.4}}) {
        prop.SetRadii(inner, outer);
        const double area = Math::pi * (outer * outer - inner * inner);
        EXPECT_NEAR(paintedArea(), area, area * 0.02) << inner;

        const Picture picture = screen.capture();
        // What is neither black nor white is a partly covered edge pixel; with hard edges there
        // would be none.
        EXPECT_GT(picture.countOtherThan(kBlack) - picture.count(kWhite), 150) << inner;
    }
}

TEST_F(ShapePropTest, ATranslucentRingHasNeitherSeamNorOverlap) {
    prop.SetDrawMode(DrawModeArc);
    prop.SetRadii(30.0, 50.0);
    prop.SetColor(kWhite.withAlpha(0.5));
    // One sweep stops just short of a full turn, the other passes it by 2.7 radians. A gap would
    // show as 0 and an overlap as 0.75 instead of 0.5. The 400 probes lie 0.63 pixels apart.
    for (const double sweep : {Math::twoPi - 1e-9, 9.0}) {
        prop.SetArcRadians(0.3, 0.3 + sweep);
        const Picture picture = screen.render();
        for (int step = 0; step < 400; ++step) {
            ASSERT_THAT(picture.fromCenter(Vec2::polar(step * Math::twoPi / 400, 40.0)),
                        IsColor({0.5, 0.5, 0.5}));
        }
    }
}

TEST_F(ShapePropTest, FewSidesAreStraightAndManyAreRoundAtAnySize) {
    prop.SetDrawMode(DrawModeArc);
    prop.SetRadii(0.0, 60.0);
    prop.SetArcRadians(0.0, Math::halfPi);
    prop.SetNumSides(1);
    // One side across a quarter turn leaves a right triangle with legs of 60.
    EXPECT_NEAR(paintedArea(), 60.0 * 60.0 / 2.0, 80.0);

    prop.SetDrawMode(DrawModeCircle);
    prop.SetNumSides(16);
    // A true 16-sided figure would cover about 11021, some 290 less than the circle, so more sides
    // must be drawn than were set.
    EXPECT_NEAR(paintedArea(), Math::pi * 60.0 * 60.0, 80.0);
    const int largeTriangles = screen.drawFrame().triangles;
    prop.SetRadii(0.0, 5.0);
    EXPECT_LT(screen.drawFrame().triangles, largeTriangles / 3);
}

TEST_F(ShapePropTest, EmptyShapesDrawNothing) {
    struct Case {
        double inner;
        double outer;
        double arcEnd;
    };
    prop.SetDrawMode(DrawModeArc);
    // In order: no sweep, a backward sweep, no width, a negative radius and one that is no number.
    for (const Case& each : {Case{10, 20, 1.0}, Case{10, 20, 0.5}, Case{20, 20, 3.0},
                             Case{0, -8, 3.0}, Case{0, NAN, 3.0}}) {
        prop.SetRadii(each.inner, each.outer);
        prop.SetArcRadians(1.0, each.arcEnd);
        EXPECT_EQ(screen.drawFrame().triangles, 0) << each.outer << " " << each.arcEnd;
    }
}

TEST_F(ShapePropTest, ABatchDrawsItsVisibleShapesInOrderInOneCall) {
    prop.SetNumShapes(3);
    prop.setLocation(10.0, 0.0);
    int index = 0;
    for (const Color color : {kRed, kGreen, kBlue}) {
        // Setters act on the shape chosen last, counting from 1, so the later SetVisible hides the
        // third, blue one.
        prop.SetBatchIndex(++index);
        prop.SetColor(color);
        prop.SetRadii(-5.0, 15.0);
        prop.SetPosition({index * 10.0, 20.0, 0.0});
    }
    prop.SetVisible(false);

    const Picture picture = screen.render();
    EXPECT_THAT(picture.fromCenter({10.0, 20.0}), IsColor(kRed));
    // The centres are at 20, 30 and 40 once the location is added, so green overlaps red at 25
    // and, drawn later, wins.
    EXPECT_THAT(picture.fromCenter({25.0, 20.0}), IsColor(kGreen));
    EXPECT_EQ(picture.count(kBlue), 0);
    EXPECT_EQ(screen.drawFrame().drawCalls, 1);
    EXPECT_THROW(prop.SetBatchIndex(0), std::logic_error);
    EXPECT_THROW(prop.SetBatchIndex(4), std::logic_error);
}

TEST_F(ShapePropTest, ARingSeenAtASlantStaysUnbroken) {
    prop.SetRadii(29.0, 30.0);
    prop.SetRotation({75.0, 0.0, 0.0});

    const Picture picture = screen.render();
    const Rect extent = picture.extentAgainst(kBlack);
    EXPECT_LT(extent.height(), extent.width() * 0.45);
    // Tilted by 75 degrees, a ring 1 unit wide shrinks to about 0.26 pixels here, yet none of
    // these 40 columns may lack paint in the first half of the rows.
    for (int x = kSize / 2 - 20; x < kSize / 2 + 20; ++x) {
        double farSide = 0.0;
        for (int y = 0; y < kSize / 2; ++y) {
            farSide += picture.at(x, y).r;
        }
        EXPECT_GT(farSide, 0.05) << x;
    }
}

}  // namespace
}  // namespace lumenfold::test
