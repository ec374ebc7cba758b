/*
 * Checks how the Renderer sets up its layers, buffers, camera and viewports, and what it draws in
 * a frame. Most tests take the ready renderer of a TestScene, change the window, the quality or
 * the game state, and then read either the renderer's fields or the pixels of a rendered frame.
 * The drawing tests hook in through callbacks, which receive a canvas centred on the window with y
 * growing downward. The effects and their debug views are covered here too, since drawing a frame
 * is what removes finished effects.
 */
#include "game/scene/Renderer.h"

#include <gmock/gmock.h>

#include "game/scene/effects/ParticleDebugViews.h"
#include "host/render/Canvas.h"
#include "support/scene/TestScene.h"

namespace lumenfold::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lists the layers in the order in which the device draws them, so that a test can compare names
// and order at once.
std::vector<std::string> passNames(const TestScene& game) {
    std::vector<std::string> names;
    for (const host::Layer* layer : game.screen.device.renderPasses()) {
        names.push_back(layer->debugName);
    }
    return names;
}

TEST(RendererTest, WithoutPostEffectsTheLetterboxIsAFourthPassThroughTheCamera) {
    TestScene game({.usePostEffects = false});
    const Renderer& renderer = game.scene.renderer;

    EXPECT_THAT(passNames(game), ElementsAre("Renderer.mBackgroundLayer", "Renderer.mGameLayer",
                                             "Renderer.mUILayer", "Renderer.mLetterboxLayer"));
    EXPECT_FALSE(renderer.mPostLayer || renderer.mPostOverlayLayer);
    // The letterbox has no camera of its own here, so whatever moves the game camera moves it as
    // well.
    EXPECT_EQ(renderer.mLetterboxLayer->camera.get(), &renderer.mGameCamera);
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST(RendererTest, WithPostEffectsTheSceneStartsOutDrawingIntoItsBuffers) {
    TestScene game;
    // A second scene is built by hand, because the one in game has already been started. This one
    // can be seen before PreInit and between PreInit and Init.
    Scene fresh(
        {game.core, game.screen.device, game.library.graphics, game.particles, game.constants, {}});
    Renderer& renderer = fresh.renderer;
    EXPECT_EQ(renderer.GetHalfScreenSize(), (Vec2{0.5, 0.5}));

    renderer.PreInit();
    // The window changes between the two calls, and Init must still end up with the new size.
    game.screen.resize({800, 450});
    renderer.Init({});

    EXPECT_EQ(renderer.GetScreenSize(), (Vec2{800.0, 450.0}));
    EXPECT_EQ(renderer.mBackgroundLayer.frameBuffer, renderer.mBackgroundBuffer);
    EXPECT_EQ(renderer.mGameLayer.frameBuffer, renderer.mGameBuffer);
    EXPECT_EQ(renderer.mUILayer.frameBuffer, renderer.mUIBuffer);
    EXPECT_EQ(renderer.mLetterboxLayer, &renderer.mPostOverlayLayer.value());
    // The UI layer comes last, so no post pass is in the list yet at this point.
    EXPECT_EQ(game.screen.device.renderPasses().back(), &renderer.mUILayer);
}

// The expected numbers follow from three rules. The valid area is 0.9 of the largest 16:9 area
// that spans the full width or height: 1024 wide allows 576 of the 768 rows, hence 921.6 by 518.4.
// The screen buffer is the window limited to 1280 by 720, each side on its own. The last two
// columns use an eighth of that buffer: for 1920 this is 160, so the scale is 1920 * 1920 / 160 =
// 23040 and the offset is 160 / 1920 - 1 = -11/12.
TEST(RendererTest, AResizeGivesTheDrawingAreaTheCameraAndTheBufferViewports) {
    struct Case {
        host::PixelSize screen;
        Vec2 validArea;
        Vec2 screenBuffer;
        Vec2 eighthScale;
        Vec2 eighthOffset;
    };
    // Starts from a size that is not among the cases, so that the first case is a real change too.
    TestScene game({.size = {640, 360}});
    const Renderer& renderer = game.scene.renderer;
    for (const Case& each : {
             Case{{1280, 720}, {1152, 648}, {1280, 720}, {10240, 5760}, {-0.875, -0.875}},
             Case{{1920, 1080}, {1728, 972}, {1280, 720}, {23040, 12960}, {-11. / 12, -11. / 12}},
             Case{{1024, 768}, {921.6, 518.4}, {1024, 720}, {8192, 6553.6}, {-0.875, -0.8828125}},
             Case{{2560, 1080}, {2304, 972}, {1280, 720}, {40960, 12960}, {-0.9375, -11. / 12}},
         }) {
        SCOPED_TRACE(each.screen.width);
        game.screen.resize(each.screen);

        EXPECT_DOUBLE_EQ(game.constants.ValidDrawWidth, each.validArea.x);
        EXPECT_DOUBLE_EQ(game.constants.ValidDrawHalfHeight, each.validArea.y / 2);
        EXPECT_EQ(game.constants.ScreenBufferWidth, each.screenBuffer.x);
        EXPECT_EQ(game.constants.ScreenBufferHeight, each.screenBuffer.y);
        // Standing half the width away, the camera sees one unit at depth zero as one pixel.
        EXPECT_DOUBLE_EQ(renderer.mGameCamera.location().z, each.screen.width / 2.0);
        // The UI buffer has the full height of the window, even where the screen buffer is limited
        // to 720.
        EXPECT_EQ(renderer.mUIBuffer->height(), each.screen.height);
        EXPECT_DOUBLE_EQ(renderer.mEighthSizeGameViewport.scale.x, each.eighthScale.x);
        EXPECT_DOUBLE_EQ(renderer.mEighthSizeGameViewport.scale.y, each.eighthScale.y);
        EXPECT_DOUBLE_EQ(renderer.mEighthSizeGameViewport.offset.x, each.eighthOffset.x);
        EXPECT_DOUBLE_EQ(renderer.mEighthSizeGameViewport.offset.y, each.eighthOffset.y);
    }
}

TEST(RendererTest, AResizeToNothingIsIgnored) {
    TestScene game;
    int resizes = 0;
    game.onResize = [&] { ++resizes; };

    // Calls the handler directly, once with no width and once with no height, as either one alone
    // must be enough to ignore the resize.
    game.library.graphics.onResize(0, 720);
    game.library.graphics.onResize(1280, 0);

    EXPECT_EQ(resizes, 0);
    // Still 0.9 of the 720 rows that the scene started with.
    EXPECT_EQ(game.constants.ValidDrawHeight, 648.0);
    EXPECT_EQ(game.scene.renderer.mUIViewport->size, (Vec2{1280.0, 720.0}));
}

TEST(RendererTest, UltraQualityLiftsTheBufferLimitAndDoublesTheFrameRate) {
    TestScene game({.size = {1920, 1080}});

    game.constants.VisualQuality = VisualQualityLevelUltra;
    game.scene.renderer.VisualQualityChange();

    EXPECT_EQ(game.constants.ScreenBufferWidth, 1920.0);
    // With the limit gone the buffer is as large as the window, so its viewport needs no shift.
    EXPECT_EQ(game.scene.renderer.mBufferViewport.offset, Vec2{});
    EXPECT_DOUBLE_EQ(game.core.frameLoop.step(), 1.0 / 60.0);
}

TEST(RendererTest, TheGameIsDrawnInEveryStateAndTheScoreOnlyInPlay) {
    TestScene game;
    std::string drawn;
    // Each callback appends its name, so the string records the order of the calls as well as
    // which were made. The score comes last, after the debug drawing.
    game.scene.renderer.SetDrawCallbacks({.game = [&](host::Canvas&) { drawn += "game "; },
                                          .score = [&](host::Canvas&) { drawn += "score"; },
                                          .debug = [&](host::Canvas&) { drawn += "debug "; }});
    for (const auto& [state, expected] : {std::pair{GameStateTitle, "game debug "},
                                          {GameStateInGame, "game debug score"},
                                          {GameStateComplete, "game debug score"},
                                          {GameStatePost, "game debug "}}) {
        // Starts each state with an empty record, or the names of the state before would be
        // compared again.
        drawn.clear();
        game.constants.GameState = state;
        game.play();
        EXPECT_EQ(drawn, expected);
    }
}

TEST(RendererTest, DrawingReapsTheEffectsThatHaveEnded) {
    TestScene game;
    game.scene.effects.SetEffectLayerToGameLayer();
    const EffectHandle effect =
        game.scene.effects.CreateInfiniteDurationEffect("Effects/Particles/Ring/RingBuild");
    ASSERT_NE(effect, nullptr);

    game.scene.effects.ClearInfiniteDurationEffects();
    // One drawn frame has to be enough to drop the ended effect from the active list.
    game.play();

    EXPECT_THAT(game.scene.particleSystemManager.activeEffects(), IsEmpty());
}

/// An effect of which only the debug views show anything.
void startUnseenEffect(TestScene& game, Vec3 position) {
    // Disabling hides the particles themselves but leaves the effect active, so the markers and
    // the list still have something to show.
    game.scene.particleSystemManager.toggleDisable();
    game.scene.effects.SetEffectLayerToGameLayer();
    game.scene.effects.SetEffectTransform(position);
    game.scene.effects.CreateInfiniteDurationEffect("Effects/Particles/Ring/RingShockwave");
    game.play();
}

TEST(RendererTest, TheParticleDebugViewsMarkAndListEffectsInWindowCoordinates) {
    for (const bool usePostEffects : {true, false}) {
        TestScene game({.usePostEffects = usePostEffects});
        ParticleSystemManager& manager = game.scene.particleSystemManager;
        // Halfway to the camera, so twice as far from the centre.
        startUnseenEffect(game, {100.25, 50.25, 320.0});
        EXPECT_EQ(game.screen.render().countOtherThan(kBlack), 0);

        manager.toggleDebugDraw();
        // The camera is 640 away and the effect 320, which doubles its distance from the centre:
        // 640 + 2 * 100.25 = 840.5 and 360 + 2 * 50.25 = 460.5. The marker spans six pixels around
        // that point.
        EXPECT_EQ(game.screen.render().extentAgainst(kBlack), (Rect{837, 457, 843, 463}));

        // Takes the markers away again, so that the extent measured next is that of the list
        // alone.
        manager.toggleDebugDraw();
        manager.toggleDebugList();
        // The first frame asks for the font.
        game.play();
        // Waits for the font to finish loading, as the list could not be measured in the next
        // frame without it.
        game.core.worker.finish();
        const Rect list = game.screen.render().extentAgainst(kBlack);
        EXPECT_NEAR(list.x0, 103.0, 3.0);
        EXPECT_NEAR(list.y0, 105.0, 5.0);
        EXPECT_NEAR(list.y1, 145.0, 3.0);
        EXPECT_THAT(game.complaints(), IsEmpty());
    }
}

TEST(RendererTest, TheDebugBoxSurroundsAnEffectsParticles) {
    TestScene game;
    startUnseenEffect(game, {});
    game.scene.renderer.SetDrawCallbacks({.game = [&](host::Canvas& canvas) {
        // The markers are placed in window coordinates, counted from the top left corner, while
        // this canvas has its origin in the centre. Moving the model by half of 1280 by 720 makes
        // the two agree.
        canvas.setModel(host::Matrix::compose({-640.0, -360.0, 0.0}, {}, {1.0, 1.0, 1.0}));
        drawEffectMarkers(canvas, game.scene.particleSystemManager.activeEffects(), true);
    }});

    const Picture picture = game.screen.render();

    const Rect box = picture.extentAgainst(kBlack);
    // The particles reach about five units beyond the ring on both sides, hence the doubling.
    EXPECT_NEAR(box.width(), 2.0 * (game.constants.GameRingRadius + 5.0), 15.0);
    EXPECT_NEAR(box.height(), box.width(), 2.0);
    EXPECT_GT(picture.average().r, 20.0 * picture.average().g);
}

TEST(RendererTest, AUnitIsAPixelAndYGrowsDownward) {
    TestScene game({.size = {320, 180}});
    game.scene.renderer.SetDrawCallbacks({.game = [](host::Canvas& canvas) {
        canvas.setPenColor(kRed);
        canvas.fillRect({10.0, 20.0, 40.0, 30.0});
    }});

    // The centre of the window is at 160, 90, so x runs from 10 + 160 to 40 + 160 and y from 20 +
    // 90 to 30 + 90.
    EXPECT_EQ(game.screen.render().extentAgainst(kBlack), (Rect{170.0, 110.0, 200.0, 120.0}));
}

TEST(RendererTest, TheBackgroundColourFillsTheNextFrameHoweverTheCameraStands) {
    TestScene game({.size = {240, 180}});
    host::Camera& camera = game.scene.renderer.mGameCamera;
    // The camera is moved and turned, so a background drawn as a flat shape in the scene would
    // leave parts of the window uncovered.
    camera.setLocation(90.0, -60.0, 400.0);
    camera.setRotation(20.0, 35.0, 0.0);

    for (const Color color : {kGreen, kBlack, kBlue}) {
        game.constants.BGColor = color;
        // Not one pixel may differ in the very first frame after the change, so the colour must
        // not lag by a frame.
        EXPECT_EQ(game.screen.render().countOtherThan(color), 0);
    }
}

TEST(RendererTest, PreloadEndsWithEverythingLoadedForGood) {
    TestScene game;

    const host::TaskHandle preload = game.core.scheduler.start(game.scene.renderer.Preload());
    // Preload runs as a task of the scheduler and advances only as frames are played. It has five
    // of them to finish.
    game.play(5);

    EXPECT_FALSE(preload.isRunning());
    EXPECT_THAT(game.complaints(), IsEmpty());
    EXPECT_TRUE(game.library.graphics.loadTexture("SplashScreen", true)->isLoadSuccessful());
    for (const char* name : {"Backgrounds/HealthGlowSpecial", "Fingers/BlackDots"}) {
        const std::string path = "Effects/Particles/" + std::string(name) + ".particles";
        // The lookup only finds descriptions that are already held, so a result here shows that
        // Preload keeps them loaded.
        EXPECT_NE(game.particles.find(path), nullptr) << name;
    }
}

}  // namespace
}  // namespace lumenfold::test
