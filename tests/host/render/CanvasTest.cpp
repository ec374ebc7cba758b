/*
 * Draws decks and pen shapes through whole frames and checks the pixels, draw calls and vertex
 * counts that come out. Decks hang on props in the fixture's layer. Where a test calls the canvas
 * itself, it does so in a callback that runs while a frame is being built, so what the callback
 * captures by reference must be set before the render and can be read after it.
 */
#include "host/render/Canvas.h"

#include "host/render/DrawingTest.h"
#include "host/render/IndexedQuadDeck.h"
#include "host/render/MeshDeck.h"

namespace lumenfold::test {
namespace {

using namespace host;
using testing::ElementsAre;

using CanvasTest = DrawingTest;

/// How many pixels' worth of red a column holds.
double redInColumn(const Picture& picture, int x) {
    // Adding up shades rather than counting pixels keeps soft edges exact: one full pixel between
    // two half-covered ones gives 2.0. It measures width only for pure red on black.
    double sum = 0.0;
    for (int y = 0; y < picture.height(); ++y) {
        sum += picture.at(x, y).r;
    }
    return sum;
}

TEST_F(CanvasTest, BlendsAsThePropAsks) {
    struct Case {
        BlendMode mode;
        Color expected;
    };
    // Half-transparent yellow lies over this colour. Red by kBlendAlpha is 0.5 * 0.5 + 0.2 * 0.5 =
    // 0.35, while kBlendPremultiplied takes the source whole: 0.5 + 0.2 * 0.5 = 0.6.
    addQuad(kWholeScreen, {0.2, 0.4, 0.6});
    Prop& over = addSquare(8, {0.5, 0.5, 0.0, 0.5});
    for (const auto& [mode, expected] : {
             Case{kBlendAlpha, {0.35, 0.45, 0.3}},
             Case{kBlendAdd, {0.7, 0.9, 0.6}},
             Case{kBlendAddByAlpha, {0.45, 0.65, 0.6}},
             Case{kBlendPremultiplied, {0.6, 0.7, 0.3}},
             Case{kBlendMultiply, {0.2, 0.4, 0.3}},
             Case{{BlendFactor::One, BlendFactor::Zero}, {0.5, 0.5, 0.0}},
         }) {
        over.setBlendMode(mode);
        EXPECT_THAT(screen.render().fromCenter({}), IsColor(expected));
    }
}

TEST_F(CanvasTest, AFrameStoredTurnedInItsAtlasShowsUpright) {
    // The right half holds the four colours, turned a quarter clockwise.
    IndexedQuadDeck deck;
    deck.texture = makeTexture(
        Picture::ofRows({{kBlack, kBlack, kBlue, kRed}, {kBlack, kBlack, kWhite, kGreen}}));
    // Indices count from 1, so the empty entry is 1 and the turned one 2. The texture corners go
    // with upper left, upper right, lower right and lower left; the first, (1, 0), is the red
    // texel.
    deck.entries = {{}, {{-8, -8, 8, 8}, {{{1.0, 0.0}, {1.0, 1.0}, {0.5, 1.0}, {0.5, 0.0}}}}};
    Prop& prop = addProp(deck);
    prop.setIndex(2);
    EXPECT_THAT(quadrants(screen.render()), ElementsAre(kRed, kGreen, kBlue, kWhite));

    // 0 lies before the first entry, 3 is one past the last of two, and each must leave the frame
    // without a draw call.
    for (const int missing : {0, 3, -1}) {
        prop.setIndex(missing);
        EXPECT_EQ(screen.drawFrame().drawCalls, 0);
    }
}

TEST_F(CanvasTest, NeighboursOfOneStateShareACall) {
    const auto texture = fourColors();
    for (int i = 0; i < 5; ++i) {
        // The five colours differ, yet one call covers them, so a prop's colour must not count as
        // state that parts a batch.
        addQuad(kWholeScreen, {0.1 * i, 1.0, 1.0}, texture).setLocation(i, 0);
    }
    EXPECT_EQ(screen.drawFrame().drawCalls, 1);
    // The middle quad now needs a call of its own and splits the rest: 0 and 1, then 2, then 3 and
    // 4.
    props[2].setBlendMode(kBlendAdd);
    EXPECT_EQ(screen.drawFrame().drawCalls, 3);

    // What cannot be seen doesn't part its neighbours.
    props[2].setBlendMode(kBlendAddByAlpha);
    // With alpha as the factor, a transparent colour adds nothing. Quad 3 drops out through its
    // empty texture, so 0, 1 and 4 remain: three quads, six triangles, one call.
    props[2].setColor(kTransparent);
    quads[3].texture = std::make_shared<Texture>();
    const Device::FrameStats stats = screen.drawFrame();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 6);
}

TEST_F(CanvasTest, DiscardedQuadsAreNotDrawnAndTheRestAreMovedAndTinted) {
    Prop& prop = addDrawing([](Canvas& canvas) {
        // Only the first quad gets corners here; the other two are thrown away below and must
        // leave no trace in the vertex count.
        const std::span<Vertex> vertices = canvas.addQuads(nullptr, 3);
        std::ranges::copy(std::array<Vertex, 4>{{{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
                          vertices.begin());
        // Asking for more quads than the three just added has to throw and change nothing, or the
        // next discard would not leave exactly one.
        EXPECT_THROW(canvas.discardQuads(4), std::logic_error);
        canvas.discardQuads(2);
        // The model changes after the first quad was added, and that quad must still be placed by
        // the prop's own location.
        canvas.setModel({});
        canvas.addQuads(nullptr, 1);
        canvas.discardQuads(1);
    });
    prop.setLocation(10, 0);
    prop.setColor(kGreen);

    const Picture picture = screen.render();
    // The 4 by 4 quad is moved by 10 from the centre column 32, giving 42 to 46. Y runs upward
    // from row 24, giving 20 to 24.
    EXPECT_EQ(picture.extentAgainst(kBlack), (Rect{42, 20, 46, 24}));
    EXPECT_EQ(picture.count(kGreen), 16);
    EXPECT_EQ(screen.device.frameStats().vertices, 4);
}

TEST_F(CanvasTest, ALineIsAsWideAsThePenAtAnyDepthAndInAnyBlendMode) {
    screen.showMirrored(layer);
    // The callback reads this anew in each frame, so one prop serves for all the pens.
    double width = 0.0;
    Prop& prop = addDrawing([&](Canvas& canvas) {
        canvas.setPenColor(kRed);
        canvas.setPenWidth(width);
        // The height 0.3 keeps the edges off the pixel grid, so the width has to come out of
        // partly covered pixels.
        canvas.drawLine(Vec2{-10, 0.3}, Vec2{10, 0.3});
    });
    for (const double pen : {0.5, 1.0, 2.0, 6.0, 25.0}) {
        for (const double z : {0.0, -50.0, 12.0}) {
            width = pen;
            prop.setLocation(0, 0, z);
            prop.setBlendMode(z > 0.0 ? kBlendAdd : kBlendAlpha);
            // The mirrored camera stands at z 32. At z 12 the scene is magnified 32 / 20 = 1.6
            // times and at z -50 shrunk to 32 / 82, but the pen keeps its width in pixels.
            EXPECT_NEAR(redInColumn(screen.render(), 32), pen, 0.02) << "at z " << z;
        }
    }
}

TEST_F(CanvasTest, ASlantedLineHasSoftEdges) {
    addDrawing([](Canvas& canvas) {
        canvas.setPenWidth(4);
        canvas.drawLine(Vec2{-30, -7}, Vec2{30, 7});
    });
    const Picture picture = screen.render();
    // Hard edges would make the columns alternate between 4 and 5 pixels.
    for (int x = 8; x < 56; ++x) {
        // A column cuts the line upright, not square to it, so it meets more than the pen's width:
        // 4 * 61.61 / 60, about 4.11. The loop keeps clear of the ends at columns 2 and 62.
        EXPECT_NEAR(redInColumn(picture, x), 4.0 * std::hypot(60.0, 14.0) / 60.0, 0.05);
    }
}

TEST_F(CanvasTest, ALineThatPassesTheCameraShowsItsPartInFront) {
    screen.showMirrored(layer);
    addDrawing([](Canvas& canvas) {
        canvas.setPenWidth(2);
        // The first end lies behind the camera at z 32. The near end projects to column 32 + 4 =
        // 36; at z 28 the line is already at 4 * 32 / 4 = 32 from the centre, the right edge of
        // the screen.
        canvas.drawLine(Vec3{4, 0, 100}, Vec3{4, 0, 0});
    });
    EXPECT_EQ(screen.render().extentAgainst(kBlack), (Rect{36, 23, 64, 25}));
}

TEST_F(CanvasTest, ThePenStaysSetFromDeckToDeckAndCoversCornersOnce) {
    // Nothing is drawn here. The pen set by this prop has to last until the next prop's callback.
    addDrawing([](Canvas& canvas) {
        canvas.setPenColor(kRed.withAlpha(0.5));
        canvas.setPenWidth(4);
    });
    // The corners are given in reverse, which must yield the same outline.
    addDrawing([](Canvas& canvas) { canvas.drawRect({10, 10, -10, -10}); });

    const Picture picture = screen.render();
    // A pen of 4 reaches 2 to either side of the 20 by 20 outline: 24 by 24 outside, 16 by 16
    // inside. A corner painted twice at half opacity would read 0.75 instead of 0.5.
    EXPECT_EQ(picture.count({0.5, 0.0, 0.0}), 24 * 24 - 16 * 16);
    EXPECT_EQ(picture.countOtherThan(kBlack), 24 * 24 - 16 * 16);
}

TEST_F(CanvasTest, FillsRectanglesFansAndDotsInOneCall) {
    addDrawing([](Canvas& canvas) {
        canvas.setPenColor(kRed);
        canvas.fillRect({-30, -4, -20, 4});
        canvas.setPenColor(kGreen);
        canvas.fillFan(std::array<Vec2, 5>{{{-5, 0}, {5, 0}, {5, 10}, {0, 15}, {-5, 10}}});
        canvas.setPenColor(kBlue);
        canvas.setPenWidth(10);
        canvas.drawPoint({20, 0, 0});
    });
    const Picture picture = screen.render();
    // The rectangle is 10 * 8 = 80 pixels. The fan is a 10 by 10 square with a roof of 10 * 5 / 2,
    // so 125, give or take the pixels its slopes cut.
    EXPECT_EQ(picture.count(kRed), 80);
    EXPECT_NEAR(picture.count(kGreen), 125, 5);
    // The average times the pixel count is the sum of blue, soft rim included. A round dot 10 wide
    // covers 25 pi, about 78.5; a square one would give 100.
    EXPECT_NEAR(picture.average().b * 64 * 48, 78.5, 3.0);
    EXPECT_EQ(screen.device.frameStats().drawCalls, 1);
}

TEST_F(CanvasTest, APixelsSizeFollowsDepthAndScale) {
    screen.showMirrored(layer);
    double size = 0.0;
    Prop& prop = addDrawing([&](Canvas& canvas) { size = canvas.pixelSize({}); });
    prop.setLocation(0, 0, -32);
    prop.setScale(8, -8);
    screen.drawFrame();
    // At z -32 the camera is 64 away, so a pixel spans 2 world units, and the scale of 8 makes
    // that 0.25 of the prop's own. The negative y scale must not turn the size negative.
    EXPECT_DOUBLE_EQ(size, 0.25);
}

TEST_F(CanvasTest, AMeshShowsTheRangeOfItsIndexWithItsOwnTextureCoordinates) {
    MeshDeck deck;
    deck.texture = fourColors();
    deck.mesh = {.vertices = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}},
                 .indices = {0, 1, 2, 0, 2, 3, 0, 1, 9}};
    // Moves the vertices' default texture coordinates, which read the red texel, to the middle of
    // the upper right one, green.
    const Matrix toGreen = Matrix::compose({0.75, 0.25, 0.0}, {}, {1, 1, 1});
    // The first two ranges are the two triangles. The third names vertex 9 of a mesh that has
    // four, and the last runs to index 12 of nine.
    deck.entries = {{0, 3}, {3, 3, toGreen}, {6, 3}, {6, 6}};
    Prop& prop = addProp(deck);
    const auto bothHalves = [&](int index) {
        prop.setIndex(index);
        const Picture picture = screen.render();
        // The first point lies in the lower right triangle, the second in the upper left one.
        return std::vector{picture.fromCenter({10, 10}), picture.fromCenter({-10, -10})};
    };

    EXPECT_THAT(bothHalves(1), ElementsAre(kRed, kBlack));
    EXPECT_THAT(bothHalves(2), ElementsAre(kBlack, kGreen));
    // These reach beyond the vertices and beyond the indices.
    EXPECT_THAT(bothHalves(3), ElementsAre(kBlack, kBlack));
    EXPECT_THAT(bothHalves(4), ElementsAre(kBlack, kBlack));
}

TEST_F(CanvasTest, AMeshOfLinesJoinsItsVerticesInPairs) {
    MeshDeck deck;
    deck.primitive = MeshDeck::Primitive::Lines;
    deck.penWidth = 2;
    const PackedColor red = PackedColor::of(kRed);
    deck.mesh.vertices = {Vertex::at({-10, 5, 0}, {}, red), Vertex::at({10, 5, 0}, {}, red),
                          Vertex::at({0, -5, 0}), Vertex::at({0, -15, 0})};
    // The bounds enclose the vertices alone; the pen's width is not added.
    EXPECT_EQ(addProp(deck).bounds(), (Box{{-10, -15, 0}, {10, 5, 0}}));

    const Picture picture = screen.render();
    // Pairs of 20 and 10 units, 2 wide, make 40 and 20 pixels. A total of 60 shows that the second
    // vertex isn't joined to the third.
    EXPECT_EQ(picture.count(kRed), 40);
    EXPECT_EQ(picture.count(kWhite), 20);
    EXPECT_EQ(picture.countOtherThan(kBlack), 60);
}

}  // namespace
}  // namespace lumenfold::test
