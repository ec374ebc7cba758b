/*
 * Exercises the pools of filters and buffers and the chain of render passes built from them.
 * Without a chain the scene's layers draw straight to the screen; showing a buffer sends the game
 * layer into a buffer of its own and puts the filters and the post layer between scene and
 * overlay. Starting a look takes the chain down again, and ClearFilters returns filters and
 * buffers to their pools with their settings reset. With post effects switched off, the pools give
 * null and no look is set.
 */
#include "game/looks/Post.h"

#include <gmock/gmock.h>

#include "support/looks/TestLooks.h"

namespace lumenfold::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PostTest : testing::Test, TestLooks {
    std::vector<const host::Layer*> passes() const {
        // Both iterators have to come from one vector. The pointers become const to compare with
        // addresses taken from the const stage.
        const std::vector<host::Layer*> layers = screen.device.renderPasses();
        return {layers.begin(), layers.end()};
    }

    void expectDirectMode() const {
        EXPECT_THAT(passes(), ElementsAre(&stage.mBackgroundLayer, &stage.mGameLayer,
                                          &stage.mUILayer, &*stage.mPostOverlayLayer));
        for (const host::Layer* pass : passes()) {
            EXPECT_EQ(pass->frameBuffer, nullptr) << pass->debugName;
        }
    }

    const Stage& stage = scene.renderer;
};

TEST_F(PostTest, AChainRunsBetweenTheSceneAndTheScreenUntilALookBegins) {
    expectDirectMode();

    FilterLayer* first = post.GetNextFilter();
    FilterLayer* second = post.GetNextFilter();
    FilterLayer* withoutOutput = post.GetNextFilter();
    ScratchLayer* scratch = post.GetUnusedScratchLayer();
    const PoolBufferHandle buffer = post.GetUnusedBuffer();
    // The outputs are set in a different order from the one in which the layers were fetched, and
    // the passes below follow the order of setting. A null output keeps a filter out of the chain.
    second->setOutBuffer(buffer);
    scratch->setOutBuffer(buffer);
    first->setOutBuffer(buffer);
    withoutOutput->setOutBuffer(nullptr);
    const EffectHandle effect =
        scene.effects.CreateEffect("Effects/Particles/Backgrounds/SwirlyStarsB.particles", nullptr,
                                   std::nullopt, {}, ParticlePriorityHigh);
    // The effect moves from the scene to the scratch layer, so it ends with the chain.
    effect->removeFromSceneLayer();
    scratch->insertEffect(effect);
    post.ShowBuffer(1);

    EXPECT_TRUE(logged("show buffer: 1"));
    EXPECT_EQ(stage.mGameLayer.frameBuffer, stage.mGameBuffer);
    EXPECT_THAT(passes(), ElementsAre(&stage.mBackgroundLayer, &stage.mGameLayer, &stage.mUILayer,
                                      &second->layer(), &scratch->layer(), &first->layer(),
                                      &*stage.mPostLayer, &*stage.mPostOverlayLayer));
    animate();
    EXPECT_EQ(countEffects("SwirlyStarsB"), 1);

    manager.SetStateIntro();
    animate();
    expectDirectMode();
    EXPECT_EQ(countEffects("SwirlyStarsB"), 0);
    EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(PostTest, ASceneCopiedThroughASmallBufferStandsUprightAndFillsTheScreen) {
    show("level4");
    ZelShape* mark = scene.shapes.CreateNewShape();
    mark->SetType(native::DrawMode::DrawModeCircle, 32);
    mark->SetColor(kBlue);
    mark->SetRadii(0.0, 40.0);
    // The mark is off centre on both axes: upside down, it would turn up at y = 250, where only
    // background may be. The far corner shows that the small buffer is stretched over the whole
    // screen.
    mark->SetPosition({-500.0, -250.0, 0.0});

    FilterLayer* copy = post.GetNextFilter();
    copy->setInBuffer(stage.mBackgroundBuffer);
    copy->setOutBuffer(post.GetUnusedQuarterBuffer());
    post.ShowQuarterBuffer(1);

    const Picture picture = screen.render();
    EXPECT_THAT(picture.fromCenter({-500.0, -250.0}), IsColor(kBlue));
    EXPECT_THAT(picture.fromCenter({-500.0, 250.0}), IsColor(constants.BGColor));
    EXPECT_THAT(picture.at(1279, 719), IsColor(constants.BGColor));
    EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(PostTest, PoolsRunDryAndAClearGivesEverythingBackAsNew) {
    double shownCount = -1.0;
    post.showDebugValue = [&](std::string_view key, double value) {
        EXPECT_EQ(key, "FIL");
        shownCount = value;
    };
    FilterLayer* filter = post.GetNextFilter();
    filter->setInBuffer(nullptr);
    filter->setBlendMode(kBLEND_ADD);
    filter->setShaderValue("g_vColor", kRed);
    // One filter is already taken, so the loop starts at 1 and empties the pool. The failed
    // request after it leaves the count at 30.
    for (int taken = 1; taken < kNUM_POST_FILTERS; ++taken) {
        ASSERT_NE(post.GetNextFilter(), nullptr);
    }
    EXPECT_EQ(post.GetNextFilter(), nullptr);
    EXPECT_EQ(shownCount, 30.0);

    std::vector<PoolBufferHandle> buffers;
    while (PoolBufferHandle buffer = post.GetUnusedBuffer()) {
        buffer->setClearColor(std::nullopt);
        buffers.push_back(buffer);
    }
    ASSERT_EQ(std::ssize(buffers), kNUM_POST_BUFFERS);
    // A pool gives out a buffer that is not in use, here the third; after the clear it starts
    // again with the first.
    buffers[2]->SetInUse(false);
    EXPECT_EQ(post.GetUnusedBuffer(), buffers[2]);

    post.ClearFilters();
    EXPECT_EQ(shownCount, 0.0);
    EXPECT_EQ(post.GetUnusedBuffer(), buffers[0]);
    EXPECT_EQ(buffers[7]->clearColor(), kTransparent);
    EXPECT_EQ(post.GetNextFilter(), filter);
    EXPECT_EQ(filter->quad().texture, stage.mGameBuffer);
    EXPECT_EQ(filter->material().blendMode, kBLEND_ALPHA);
    EXPECT_EQ(filter->material().findShaderValue("g_vColor"), nullptr);
    // Thirty materials for thirty filters: taking the first filter again has made no new one.
    EXPECT_EQ(library.graphics.materialLibrary().all().at("Materials/Blit").size(), 30U);
}

TEST_F(PostTest, BuffersFollowTheScreenBufferAndKeepOnePixel) {
    const PoolBufferHandle full = post.GetUnusedBuffer();
    const PoolBufferHandle eighth = post.GetUnusedEighthBuffer();
    const FilterLayer* filter = post.GetNextFilter();

    screen.resize({1920, 1080});
    // The buffers do not grow with this window: an eighth of 720 rows is 90. The quads do span it,
    // from -960 to 960 for a width of 1920.
    EXPECT_EQ(full->width(), 1280);
    EXPECT_EQ(eighth->height(), 90);
    EXPECT_EQ(filter->quad().rect, (Rect{-960.0, -540.0, 960.0, 540.0}));
    EXPECT_EQ(post.rScreen->quad().rect, filter->quad().rect);

    screen.resize({6, 4});
    // 6 / 8 and 4 / 8 both round down to 0, which is raised to 1. A resize does not release a
    // buffer.
    EXPECT_EQ(eighth->width(), 1);
    EXPECT_EQ(eighth->height(), 1);
    EXPECT_TRUE(eighth->IsInUse());
}

TEST_F(PostTest, ABufferOutsideItsPoolIsNotShown) {
    // Buffers are numbered from 1, so these two numbers lie just before and just after a pool.
    post.ShowBuffer(0);
    post.ShowHalfBuffer(kNUM_POST_HALFBUFFERS + 1);
    expectDirectMode();
}

TEST_F(PostTest, TheUpdateRunsAfterTheGlowsUntilAReset) {
    show("level1");
    const Color before = scene.glowRing.CurrentColor();
    int calls = 0;
    post.SetUpdateCallback([&](Post& /*post*/) {
        ++calls;
        // The ring has already changed colour when the callback runs, which proves the order.
        EXPECT_NE(scene.glowRing.CurrentColor(), before);
    });
    post.Update();
    post.Reset();
    post.Update();
    EXPECT_EQ(calls, 1);
}

TEST(PostWithoutEffectsTest, NothingIsMadeAndNoLookIsSet) {
    TestLooks game({.usePostEffects = false});
    game.manager.SetStateIntro();
    game.post.EnableFullscreenEffects();
    game.post.ShowBuffer(1);
    game.animate();

    EXPECT_FALSE(game.post.rScreen);
    EXPECT_EQ(game.post.GetNextFilter(), nullptr);
    EXPECT_EQ(game.post.GetUnusedBuffer(), nullptr);
    // The log line shows that the entry point did run, and the disabled grid that it set no look.
    EXPECT_TRUE(game.logged("CurrentGameLevel: "));
    EXPECT_FALSE(game.scene.grid.IsEnabled());
}

}  // namespace
}  // namespace lumenfold::test
