/*
 * Checks where a layer puts its props on the screen and in which order it paints them. Positions
 * pass from the prop through its parents and the layer's camera, if it has one, to window pixels,
 * and the expected rectangles follow from that arithmetic. The last tests change or destroy layers
 * and props from inside a draw callback, while the layer is being walked.
 */
#include "host/render/Layer.h"

#include "base/Math.h"
#include "host/render/DrawingTest.h"

namespace lumenfold::test {
namespace {

using namespace host;
using testing::ElementsAre;

using LayerTest = DrawingTest;

TEST_F(LayerTest, DrawsInDepthOrderWhateverTheOrderOfInsertion) {
    addSquare(8, kRed).setLocation(0, 0, 5);
    addSquare(24, kBlue).setLocation(0, 0, -5);
    addSquare(16, kGreen);
    const auto outward = [this] {
        const Picture picture = screen.render();
        // The squares reach 4, 8 and 12 from the centre, so these points tell which of those
        // covering each was painted last.
        return std::vector{picture.fromCenter({0, 0}), picture.fromCenter({6, 0}),
                           picture.fromCenter({10, 0})};
    };

    layer.sortMode = Layer::SortMode::ZAscending;
    EXPECT_THAT(outward(), ElementsAre(kRed, kGreen, kBlue));
    layer.sortMode = Layer::SortMode::ZDescending;
    EXPECT_THAT(outward(), ElementsAre(kBlue, kBlue, kBlue));
    layer.sortMode = Layer::SortMode::PriorityAscending;
    // With equal priorities the order of insertion decides: red, blue, then green. Raising red's
    // priority then paints it last.
    EXPECT_THAT(outward(), ElementsAre(kGreen, kGreen, kBlue));
    props[0].setPriority(1);
    EXPECT_THAT(outward(), ElementsAre(kRed, kGreen, kBlue));
}

TEST_F(LayerTest, TheMirroredCameraShowsOneUnitAsOnePixelWithYDownward) {
    screen.showMirrored(layer);
    Prop& square = addSquare(8, kRed);
    square.setLocation(10, 6);
    EXPECT_EQ(screen.camera.location().z, 32.0);
    // The centre lands on 32 + 10 and 24 + 6, with 4 pixels to each side.
    EXPECT_EQ(screen.render().extentAgainst(kBlack), (Rect{38, 26, 46, 34}));

    // Halfway to the camera everything is twice as large.
    square.setLocation(10, 6, 16);
    // At distance 16 instead of 32, offsets and size double: the centre is 32 + 20, 24 + 12 and
    // the half side 8.
    EXPECT_EQ(screen.render().extentAgainst(kBlack), (Rect{44, 28, 60, 44}));
}

TEST_F(LayerTest, APictureNeedsANegativeYScaleToStandUprightInTheMirror) {
    Prop& picture = addQuad({-8, -8, 8, 8}, kWhite, fourColors());
    EXPECT_THAT(quadrants(screen.render()), ElementsAre(kRed, kGreen, kBlue, kWhite));
    screen.showMirrored(layer);
    EXPECT_THAT(quadrants(screen.render()), ElementsAre(kBlue, kWhite, kRed, kGreen));
    picture.setScale(1, -1);
    EXPECT_THAT(quadrants(screen.render()), ElementsAre(kRed, kGreen, kBlue, kWhite));
}

TEST_F(LayerTest, AnOrthographicCameraIgnoresDistance) {
    Camera camera;
    camera.projection = Camera::Projection::Orthographic;
    camera.setLocation(10, 0, 100);
    layer.camera = &camera;
    addSquare(8, kRed).setLocation(0, 0, 50);
    // The camera's x of 10 shifts the square to 32 - 10, but it keeps its 8 pixels at any
    // distance.
    EXPECT_EQ(screen.render().extentAgainst(kBlack), (Rect{18, 20, 26, 28}));
}

TEST_F(LayerTest, AChildFollowsItsParentUntilThatIsGone) {
    auto parent = std::make_unique<Transform>();
    parent->setLocation(10, 0);
    parent->setRotation(0, 0, 90);
    parent->setScale(2, 2);
    Prop& child = addQuad({0, 0, 4, 2}, kRed);
    child.setLocation(3, 0);
    child.setParent(parent.get());
    // The child spans x 3 to 7 and y 0 to 2. Doubled, turned by a quarter and moved by 10, that is
    // x 6 to 10 and y 6 to 14, so rows 24 - 14 to 24 - 6.
    EXPECT_EQ(screen.render().extentAgainst(kBlack), (Rect{38, 10, 42, 18}));
    EXPECT_NEAR(child.worldBounds()->max.y, 14.0, 1e-9);
    // A transform can't hang below its own child; following the parents would never end.
    EXPECT_THROW(parent->setParent(&child), std::logic_error);

    parent.reset();
    // The child falls back to its own location: columns 32 + 3 to 32 + 7.
    EXPECT_EQ(screen.render().extentAgainst(kBlack), (Rect{35, 22, 39, 24}));
}

TEST_F(LayerTest, TheRayThroughAPointsPixelMeetsThePoint) {
    screen.showMirrored(layer);
    screen.camera.setRotation(10, -20, 5);
    const Vec3 point{7, -5, 3};
    const Ray ray = layer.windowToRay(layer.worldToWindow(point));
    // The unit vector from the ray's origin to the point equals the direction, so the point lies
    // on the ray and ahead of its start.
    EXPECT_NEAR(Math::distance(Math::normalize3D(point - ray.origin), ray.direction), 0.0, 1e-9);

    addSquare(2, kRed).setLocation(point);
    EXPECT_EQ(screen.render().at(layer.worldToWindow(point)), kRed);
}

TEST_F(LayerTest, ADrawCallbackMayAddAndDestroyPropsOfItsOwnLayer) {
    QuadDeck deck;
    deck.rect = kWholeScreen;
    auto doomed = std::make_unique<Prop>();
    Prop added;
    for (Prop* prop : {doomed.get(), &added}) {
        prop->setDeck(&deck);
    }
    added.setColor(kGreen);
    // The callback's prop was inserted first, so the doomed one is still waiting to be drawn when
    // it is destroyed.
    addDrawing([&](Canvas&) {
        doomed.reset();
        layer.insertProp(added);
        // Takes the callback's own prop out, so the second frame doesn't run it again.
        props.front().removeFromLayer();
    });
    layer.insertProp(*doomed);

    // A prop added during the frame waits for the next one, which it then fills with green.
    EXPECT_EQ(screen.render().countOtherThan(kBlack), 0);
    EXPECT_THAT(layer.props(), ElementsAre(&added));
    EXPECT_EQ(screen.render().countOtherThan(kGreen), 0);
}

TEST_F(LayerTest, ADrawCallbackMayDestroyItsLayer) {
    auto doomed = std::make_unique<Layer>();
    screen.show(*doomed);
    // The layer vanishes while its first prop is drawn. The square behind it must be skipped, and
    // the layer must leave the device's list of passes.
    doomed->insertProp(addDrawing([&](Canvas&) { doomed.reset(); }));
    doomed->insertProp(addSquare(8, kRed));

    EXPECT_EQ(screen.drawFrame().drawCalls, 0);
    EXPECT_THAT(screen.device.renderPasses(), ElementsAre(&layer));
}

}  // namespace
}  // namespace lumenfold::test
