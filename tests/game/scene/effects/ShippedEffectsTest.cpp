/*
 * Plays the particle descriptions of the distribution and checks properties that the game relies
 * on. They must load without complaint, end or run on as intended, reach their targets, stay
 * visible on bright skies and be drawn together. Each test picks its descriptions by parts of
 * their paths, starts them through the effects interface and looks at the manager's list, the
 * bounds of the particles or the rendered picture.
 */
#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "base/Math.h"
#include "support/effects/TestEffects.h"

namespace lumenfold {
namespace {

using testing::IsEmpty;

/// The paths of the shipped descriptions that hold one of the given parts.
std::vector<std::string> shipped(std::initializer_list<std::string_view> parts = {""}) {
    const std::filesystem::path root = test::distFolder() + "/Linux/Munged";
    std::vector<std::string> paths;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root / "Effects")) {
        const std::string path = file.path().lexically_relative(root);
        const auto holds = [&](std::string_view part) { return path.find(part) != path.npos; };
        if (path.ends_with(".particles") && std::ranges::any_of(parts, holds)) {
            paths.push_back(path);
        }
    }
    // A directory is read in no particular order. Sorting makes runs repeatable, and one test
    // compares the list with the order in which effects were started.
    std::ranges::sort(paths);
    // A part that matches nothing would leave a test with nothing to check.
    EXPECT_FALSE(paths.empty());
    return paths;
}

struct ShippedEffectsTest : testing::Test, test::TestEffects {
    EffectHandle start(const std::string& path, std::optional<Color> tint = {}) {
        return effects.CreateInfiniteDurationEffect(path, nullptr, tint);
    }
};

TEST_F(ShippedEffectsTest, AllLoadAndDrawWithoutComplaintAndNoTwoAreAlike) {
    std::vector<native::ParticleValues> seen;
    for (const std::string& path : shipped()) {
        ASSERT_NE(start(path), nullptr) << path;
        const native::ParticleValues& values = particles.find(path)->values();
        // Looks for equal values before adding its own, so each description is compared with all
        // those before it.
        EXPECT_EQ(std::ranges::count(seen, values), 0) << path;
        seen.push_back(values);
    }
    play(5);
    EXPECT_GT(screen.capture().fromCenter({}).r, 0.8);
    EXPECT_EQ(seen.size(), 82U);
    EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(ShippedEffectsTest, OnlyDecorationsCursorsAndWhatBuildsRunOnForEver) {
    for (const std::string& path : shipped()) {
        start(path);
    }
    // Long enough for all that is meant to end: 690 passes, or 23 seconds at 30 a second.
    play(23 * 30);
    std::vector<std::string> running;
    for (const EffectHandle& effect : manager.activeEffects()) {
        running.push_back(effect->resource());
    }
    auto endless = shipped({"Backgrounds/", "Fingers/", "RingBuild", "RingBurstEmbers",
                            "CreationBuild", "CreationGlow"});
    // It lies in the folder of the cursors but is the one there that ends by itself.
    std::erase(endless, "Effects/Particles/Fingers/BlobDotsFade.particles");
    // Effects were started in sorted order and the active list keeps that order, so the two lists
    // can be compared directly.
    EXPECT_EQ(running, endless);
}

TEST_F(ShippedEffectsTest, SeekingExplosionsArriveAtEitherFrameRate) {
    host::Prop target;
    target.setLocation(-120.0, -300.0);
    effects.SetEffectTransform({150, 160, 0}, {0, -90, 0});
    for (const std::string& path : shipped({"/SeekingStars"})) {
        // The cursors of the same name are left out, as only the explosions are meant to arrive
        // and end.
        if (path.find("Fingers/") != path.npos) {
            continue;
        }
        for (const int rate : {30, 60}) {
            const EffectHandle effect = effects.CreateInfiniteDurationEffect(path, &target);
            Box last;
            // Gives up after two seconds, so an effect that never ends fails the check below and
            // does not hang the test.
            for (int i = 0; i < 2 * rate && !effect->isDone(); ++i) {
                // An effect without particles has no bounds. The last known box is kept, which
                // shows where the particles were just before they vanished.
                last = effect->getProp()->worldBounds().value_or(last);
                // Steps the runtime directly, because the length of a step has to vary with the
                // rate.
                runtime.update(1.0 / rate);
            }
            // The last of them were one frame short of it.
            EXPECT_TRUE(effect->isDone()) << path;
            // The allowance is what a speed of 2700 units a second covers in one frame: 90 units
            // at a rate of 30 and 45 at 60.
            EXPECT_LT(Math::distance(last.max, target.location()), 2700.0 / rate) << path;
        }
    }
}

TEST_F(ShippedEffectsTest, TheCursorsOfTheLevelsMarkAMovingInputExactly) {
    for (const std::string& path :
         shipped({"BlobDots.", "OrangeDots", "PurpleRings", "SoftGlowGreen", "YellowDots"})) {
        const EffectHandle effect = effects.NewFingerEffect(path, false);
        // The cursor is made its own target, so moving its prop moves the place it seeks as well.
        effect->setTargetProp(effect->getProp());
        for (int frame = 0; frame < 12; ++frame) {
            // The input runs along a circle of radius 200, about 60 units a frame, so a mark that
            // lags by one frame misses the sampled point clearly.
            const Vec2 input = Vec2::polar(0.3 * frame, 200.0);
            effect->getProp()->setLocation(input, 10.0);
            play();
            // The first nine frames let the cursor build up. The last three are checked.
            if (frame > 8) {
                const Color seen = screen.capture().at(layer.worldToWindow({input, 10.0}));
                EXPECT_GT(std::max({seen.r, seen.g, seen.b}), 0.4) << path;
            }
        }
        // Removes this cursor, so that its light can't help the next one to pass.
        effect->unload();
    }
}

TEST_F(ShippedEffectsTest, WhatPlaysUnderTheWhiteAndTheYellowSkyShowsOnThem) {
    host::Prop target;
    target.setLocation(0.0, -300.0);
    for (const std::string& path :
         shipped({"Alpha", "Scratch", "Bursts/Health", "Multiplier", "Tether/"})) {
        // A dim grey tint makes the effects harder to see, and they still have to stand out.
        const EffectHandle effect =
            effects.CreateInfiniteDurationEffect(path, &target, Color{0.4, 0.4, 0.4});
        // The build-up of the ring needs more time than the others before it shows.
        play(path.find("Ring/RingBuild") != path.npos ? 60 : 8);
        for (const Color sky : {kWhite, Color{0.9, 0.8, 0.01}}) {
            screen.device.setClearColor(sky);
            const test::Picture picture = screen.render();
            // Counts the pixels that still look like the sky, within 0.1. More than 20 pixels have
            // to differ from it.
            EXPECT_LT(picture.count(sky, 0.1), picture.width() * picture.height() - 20) << path;
        }
        effect->unload();
    }
}

TEST_F(ShippedEffectsTest, ABusyChorusIsOneDrawCall) {
    host::Prop target;
    for (const std::string& path : shipped({"Ring/", "Backgrounds/", "Scratch", "Fingers/"})) {
        start(path, Color{0.2, 0.6, 0.65});
    }
    // Adds effects that are spawned by calls of their own, so that these have to share the draw
    // call as well.
    effects.SpawnPurpleStars({}, &target);
    effects.SpawnBubbleChamberAlphaBlend({}, &target);
    play(3);
    EXPECT_EQ(screen.device.frameStats().drawCalls, 1);
}

TEST_F(ShippedEffectsTest, EffectsFollowTheSizeOfTheRing) {
    // Set before the effect is made, so the shockwave must take its size from the constants and
    // not from its description alone.
    constants.GameRingRadius = 500.0;
    const EffectHandle wave = start("Effects/Particles/Ring/RingShockwave");
    play();
    // The effect sits at the origin, so the right edge of its bounds is the radius it reaches.
    EXPECT_NEAR(wave->getProp()->worldBounds()->max.x, 500.0, 10.0);
}

}  // namespace
}  // namespace lumenfold
