/*
 * Checks how a device turns its list of layers into frames: the order of passes, drawing into
 * buffers and reading them back, capture, resizing and the shortcut for backdrops. Passes run in
 * list order, so whether a layer sees a buffer's new content or the last frame's depends on which
 * was pushed later. Most tests redirect the fixture's layer into a buffer, show it through a
 * second layer and compare pixels.
 */
#include "host/render/Device.h"

#include "host/render/DrawingTest.h"
#include "host/render/FrameBuffer.h"
#include "host/render/Material.h"

namespace lumenfold::test {
namespace {

using namespace host;
using testing::ElementsAre;

class DeviceTest : public DrawingTest {
protected:
    /// Redirects the layer into a buffer, which a later pass shows on the whole screen.
    FrameBuffer& drawThroughBuffer(int width, int height) {
        // From here on the fixture's layer draws into the buffer, while the second layer is pushed
        // after it and so reads what the same frame has just drawn.
        layer.frameBuffer = std::make_shared<FrameBuffer>(width, height);
        screen.show(later);
        Prop& quad = addQuad(kWholeScreen, kWhite, layer.frameBuffer);
        // Colours blended into the buffer already carry their alpha; plain alpha blending would
        // apply it a second time.
        quad.setBlendMode(kBlendPremultiplied);
        // The quad was first put into the redirected layer. Inserting it here moves it, so the
        // buffer isn't drawn into itself.
        later.insertProp(quad);
        return *layer.frameBuffer;
    }

    // Belongs to the derived fixture, so it is destroyed while the base's screen and props still
    // exist.
    Layer later;
};

/// A display whose context cannot be had.
struct BrokenDisplay final : Display {
    Result<> open(const std::string& /*title*/, PixelSize /*size*/) override {
        // Opening fails with the same reason as making the context current, so either path reports
        // "no driver".
        return makeCurrent();
    }
    PixelSize size() const override { return {64, 48}; }
    bool showsFrames() const override { return false; }
    Result<> makeCurrent() override { return Failure{"no driver"}; }
    void present() override {}
};

TEST_F(DeviceTest, PassesAreDrawnInTheOrderOfTheirLastPush) {
    addSquare(8, kRed);
    screen.show(later);
    later.insertProp(addSquare(8, kGreen));
    EXPECT_EQ(screen.render().fromCenter({}), kGreen);

    // Pushing a layer that is already listed moves it to the end instead of listing it twice.
    screen.device.pushRenderPass(layer);
    EXPECT_THAT(screen.device.renderPasses(), ElementsAre(&later, &layer));
    EXPECT_EQ(screen.render().fromCenter({}), kRed);

    // With no pass left, a frame is just the clear colour.
    screen.device.removeRenderPass(layer);
    screen.device.removeRenderPass(later);
    screen.device.setClearColor(kBlue);
    EXPECT_EQ(screen.render().countOtherThan(kBlue), 0);
}

TEST_F(DeviceTest, ThePictureIsTheSameThroughAFrameBuffer) {
    addQuad({-20, -10, 4, 20}, kWhite, fourColors());
    addSquare(16, kGreen.withAlpha(0.5));
    const Picture direct = screen.render();

    drawThroughBuffer(64, 48).setClearColor(kBlack);
    // Blue would show wherever the buffer isn't opaque. The half-transparent square must leave the
    // buffer's alpha at 1; blended like a colour it would be 0.5 * 0.5 + 0.5 = 0.75, and a quarter
    // of the blue would leak in.
    screen.device.setClearColor(kBlue);
    EXPECT_TRUE(screen.render() == direct);
}

TEST_F(DeviceTest, AViewportCanShrinkTheSceneIntoASmallerBuffer) {
    Viewport half;
    half.size = {64, 48};
    half.scale = {128, 96};
    half.offset = {-0.5, -0.5};
    addQuad({4, 8, 20, 16}, kRed);
    drawThroughBuffer(32, 24).setClearColor(kTransparent);
    layer.viewport = &half;
    // The 64 by 48 scene is drawn at half size and the buffer shown at double, so the quad is back
    // at its direct place: columns 32 + 4 to 32 + 20, rows 24 - 16 to 24 - 8.
    EXPECT_EQ(screen.render().extentAgainst(kBlack), (Rect{36, 8, 52, 16}));

    layer.camera = &screen.camera;
    // The viewport still holds with a camera, but y now runs downward: rows 24 + 8 to 24 + 16.
    EXPECT_EQ(screen.render().extentAgainst(kBlack), (Rect{36, 32, 52, 40}));
}

TEST_F(DeviceTest, ABufferWithoutAClearColorAddsUpItsFramesUntilItIsResized) {
    addQuad(kWholeScreen, {0.2, 0.0, 0.0}).setBlendMode(kBlendAdd);
    FrameBuffer& buffer = drawThroughBuffer(64, 48);
    screen.render();
    // The second frame adds its 0.2 to the first one's. Capturing afterwards must not draw into
    // the buffer again, or it would read 0.6.
    EXPECT_THAT(screen.render().fromCenter({}), IsColor({0.4, 0.0, 0.0}));
    EXPECT_THAT(screen.capture().fromCenter({}), IsColor({0.4, 0.0, 0.0}));

    // Resizing empties the buffer even when the size stays the same.
    buffer.resize(64, 48);
    EXPECT_THAT(screen.render().fromCenter({}), IsColor({0.2, 0.0, 0.0}));
    buffer.setClearColor(kBlue);
    EXPECT_THAT(screen.render().fromCenter({}), IsColor({0.2, 0.0, 1.0}));
    // The buffer is still cleared to its colour although no pass draws into it now, so the red is
    // gone.
    screen.device.removeRenderPass(layer);
    EXPECT_EQ(screen.render().fromCenter({}), kBlue);
}

TEST_F(DeviceTest, AnEarlierPassReadsWhatTheFrameBeforeLeftInABuffer) {
    Prop& square = addSquare(8, kRed);
    drawThroughBuffer(64, 48).setClearColor(kBlack);
    // Puts the layer that fills the buffer behind the one that shows it, so a change appears one
    // frame late.
    screen.device.pushRenderPass(layer);
    screen.render();
    square.setColor(kGreen);
    EXPECT_EQ(screen.render().fromCenter({}), kRed);
    EXPECT_EQ(screen.render().fromCenter({}), kGreen);
}

TEST_F(DeviceTest, AFrameCanBeCapturedAfterAllThatItShowsIsGone) {
    auto material = std::make_shared<Material>();
    material->color = kRed;
    addQuad(kWholeScreen, kWhite, fourColors()).setMaterial(std::move(material));
    int calls = 0;
    addDrawing([&](Canvas&) { ++calls; });
    screen.drawFrame();
    // Props point at their decks and go first. The material was moved into its prop and goes with
    // it, so the capture has to live on what the frame itself kept.
    props.clear();
    quads.clear();

    // Red times the four colours leaves red and white as red, green and blue as black. The count
    // of one shows that capturing doesn't run the decks again.
    EXPECT_THAT(quadrants(screen.capture()), ElementsAre(kRed, kBlack, kBlack, kRed));
    EXPECT_EQ(calls, 1);
}

TEST_F(DeviceTest, FramesAreBuiltWithoutOpenGl) {
    BrokenDisplay broken;
    Device device(broken, system.core.log);
    // The failed window doesn't spoil the device: it still collects passes and counts calls, and
    // only the capture reports the missing driver.
    EXPECT_THROW(device.openWindow("test", {64, 48}), DisplayError);
    device.pushRenderPass(layer);
    addSquare(8, kRed);
    device.drawFrame(0.0);
    EXPECT_EQ(device.frameStats().drawCalls, 1);
    EXPECT_EQ(device.capture().reason(), "no driver");
}

TEST_F(DeviceTest, OnlyRealChangesOfSizeAreReported) {
    std::vector<PixelSize> reports;
    screen.device.setResizeListener([&](PixelSize size) { reports.push_back(size); });
    addSquare(8, kRed);
    screen.render();
    // Neither the starting size, nor an empty one, nor the return from it counts as a change; 100
    // by 20 is reported once although it comes twice.
    for (const PixelSize size : {PixelSize{64, 48}, {0, 0}, {64, 48}, {100, 20}, {100, 20}}) {
        screen.resize(size);
    }
    EXPECT_THAT(reports, ElementsAre(PixelSize{100, 20}));
    // The square stays centred on the new size: 50 and 10, give or take 4.
    EXPECT_EQ(screen.render().extentAgainst(kBlack), (Rect{46, 6, 54, 14}));
}

TEST_F(DeviceTest, TwoDevicesShareATextureAndNothingElse) {
    addQuad(kWholeScreen, kWhite, fourColors());
    const Picture alone = screen.render();
    {
        // This display is gone before the last comparison, and its end must not take away the
        // texture that the first one still uses.
        TestDisplay other(system.core, {64, 48});
        other.device.pushRenderPass(layer);
        EXPECT_TRUE(other.render() == alone);
        EXPECT_TRUE(screen.render() == alone);
    }
    EXPECT_TRUE(screen.render() == alone);
}

TEST_F(DeviceTest, ClearingToABackdropGivesThePictureThatDrawingItWould) {
    struct Case {
        Vec3 tilt;
        double distance;
        double alpha;
        int triangles;
    };
    // Both displays draw the same layer, but only this one may replace the backdrop by a clear, so
    // the pictures must match while the triangle counts drop.
    TestDisplay tuned(system.core, {64, 48});
    tuned.device.initDeviceForZel();
    tuned.device.pushRenderPass(layer);
    screen.showMirrored(layer);
    Prop& backdrop = addQuad({-38, -24, 38, 24}, kRed, makeTexture(Picture(2, 2, kWhite)));
    addSquare(8, kGreen);

    // Two triangles are the square's, and two more are the backdrop's or each bare side's.
    for (const auto& [tilt, distance, alpha, triangles] : {
             Case{{}, 32, 1.0, 2},
             Case{{}, 36, 1.0, 6},
             Case{{0, 9, 0}, 32, 1.0, 8},
             Case{{}, 100, 1.0, 4},
             Case{{}, 32, 0.5, 4},
         }) {
        backdrop.setRotation(tilt);
        backdrop.setColor(kRed.withAlpha(alpha));
        screen.camera.setLocation(0, 0, distance);
        EXPECT_TRUE(tuned.render() == screen.render()) << distance;
        EXPECT_EQ(tuned.device.frameStats().triangles, triangles) << distance;
    }
}

TEST_F(DeviceTest, TheCensusCountsWhatIsSharedOnce) {
    const auto texture = fourColors();
    addQuad(kWholeScreen, kWhite, texture);
    addQuad(kWholeScreen, kWhite, texture).setBlendMode(kBlendAdd);
    drawThroughBuffer(8, 4);
    screen.drawFrame();

    using testing::FieldsAre;
    // The texture is 2 * 2 pixels of 4 bytes and counts once for its two quads; the buffer is 8 *
    // 4 * 4 = 128. The third prop is the one that shows the buffer.
    EXPECT_THAT(screen.device.census(),
                ElementsAre(FieldsAre("Layer", 2, 0), FieldsAre("Prop", 3, 0),
                            FieldsAre("Texture", 1, 16), FieldsAre("FrameBuffer", 1, 128),
                            FieldsAre("Shader", 0, 0), FieldsAre("Material", 0, 0)));
}

}  // namespace
}  // namespace lumenfold::test
