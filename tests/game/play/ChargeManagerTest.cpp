/*
 * Runs the charge manager pass by pass through its intro, play, pause and ending updates, and
 * checks the beam's state and active ratio and where the two charges sit. The fixture starts a
 * game and lays the beam from left to right. Sticks reach the manager in two steps: steer() sets
 * them, and readSticks() fills the inputs that the updates take. At 30 passes a second, the pass
 * counts stand for times.
 */
#include "game/play/charges/ChargeManager.h"

#include <gmock/gmock.h>

#include "base/Math.h"
#include "support/play/TestPlay.h"

namespace lumenfold {
namespace {

constexpr Vec2 kLeft{-1.0, 0.0};
constexpr Vec2 kRight{1.0, 0.0};

class ChargeManagerTest : public testing::Test, protected test::TestPlay {
protected:
    ChargeManagerTest() {
        startGame();
        placeBeam(kLeft, kRight);
    }

    /// In ring radii.
    double Distance(std::size_t charge, Vec2 place) const {
        // Dividing by the ring radius lets pixel positions be compared with unit vectors at
        // whatever screen size.
        return Math::distance2D(charges.Charges()[charge].Pos() / constants.GameRingRadius, place);
    }

    void PausedPasses(int count) {
        play(count, [this] {
            readSticks();
            charges.UpdatePaused(inputs);
        });
    }
};

TEST_F(ChargeManagerTest, TheIntroBuildsTheBeamAndAsksForTheMenu) {
    charges.Reset();
    charges.ActivateCharges();
    play(30, [this] { charges.UpdateIntro(); });
    EXPECT_FALSE(charges.GetBeamState());
    EXPECT_EQ(countEffects("CreationBuild"), 2);

    while (!charges.GetBeamState()) {
        charges.UpdateIntro();
    }
    EXPECT_EQ(constants.DesiredGameState, GameStateMenu);
    EXPECT_EQ(countEffects("CreationComplete"), 1);
    EXPECT_EQ(charges.GetBeamActiveRatio(), 1.0) << "the beam is whole on the frame that it meets";
    EXPECT_THAT(audio.played,
                testing::ElementsAre("Zelkan/SFX/HoldandPlay", "Zelkan/SFX/HoldandPlayMeet"));
}

TEST_F(ChargeManagerTest, ABeamLeftAloneFadesAndBreaksUnlessItMayNotPause) {
    steer({}, {});
    readSticks();
    // These three seconds do not count as idle time: the ratio is still 1.0 after another 0.4 s.
    play(90, [this] { charges.Update(inputs, false); });
    passFor(0.4);
    EXPECT_EQ(charges.GetBeamActiveRatio(), 1.0);
    passFor(0.6);
    EXPECT_NEAR(charges.GetBeamActiveRatio(), 0.5, 1e-9);

    steer(kLeft, {});
    pass();
    EXPECT_EQ(charges.GetBeamActiveRatio(), 1.0) << "one stick is enough";
    steer({}, {});
    // The beam breaks at about 1.5 idle seconds: 44 passes are 1.47 s, and 46 are 1.53 s.
    pass(44);
    EXPECT_TRUE(charges.GetBeamState());
    pass(2);
    EXPECT_FALSE(charges.GetBeamState());
}

TEST_F(ChargeManagerTest, BothSticksRebuildTheBeamInTwoSecondsWhileTheChargesStayPut) {
    charges.SetDisabledDurationForPause();
    steer({0.0, 1.0}, {0.0, -1.0});
    PausedPasses(45);
    // With one stick released, progress runs back as fast as it grew: 45 - 15 leaves 30 passes, 29
    // more make 59, just short of the 60 in two seconds, and the last two make 61.
    steer({0.0, 1.0}, {});
    PausedPasses(15);
    steer({0.0, 1.0}, {0.0, -1.0});
    PausedPasses(29);
    EXPECT_FALSE(charges.GetBeamState());
    PausedPasses(2);
    EXPECT_TRUE(charges.GetBeamState());
    EXPECT_NEAR(Distance(0, kLeft), 0.0, 1e-9);
}

TEST_F(ChargeManagerTest, InThePointModeOnlyMovementKeepsAndResumesTheGame) {
    charges.SetToAltGameMode(true);
    inputs[0].mMoved = inputs[1].mMoved = false;
    play(46, [this] { charges.Update(inputs, true); });
    EXPECT_FALSE(charges.GetBeamState());

    charges.SetDisabledDurationForPause();
    play(90, [this] { charges.UpdatePaused(inputs); });
    EXPECT_FALSE(charges.GetBeamState());
    inputs[1].mMoved = true;
    EXPECT_EQ(charges.UpdatePaused(inputs), 1.0);
    EXPECT_TRUE(charges.GetBeamState());
}

TEST_F(ChargeManagerTest, ALoneStickCatchesTheNearerOfTwoFreeCharges) {
    const Vec2 nearRight = Vec2::polar(0.3);
    // Charge 0 takes the place on the right, which is nearer to 0.3 radians, and charge 1 the one
    // on the left, so the two have swapped sides.
    placeBeam(nearRight, {});
    EXPECT_NEAR(Distance(0, nearRight), 0.0, 1e-9);
    EXPECT_NEAR(Distance(1, kLeft), 0.0, 1e-9);

    screen.resize({640, 360});
    EXPECT_NEAR(Distance(1, kLeft), 0.0, 1e-9) << "a resize keeps its angle";
}

TEST_F(ChargeManagerTest, TheEndingFadesTheBeamAndBurstsTheChargesOnce) {
    passFor(5.0);
    // Flashes from before the ending are counted first, so that the last check sees just the two
    // that the ending adds, however long it runs on.
    const int earlier = countEffects("ChargeFlash");
    for (int pass = 0; pass < 300; ++pass) {
        charges.UpdateComplete(inputs);
        EXPECT_EQ(charges.Charges()[0].IsVisible(), charges.GetBeamActiveRatio() > 0.0);
    }
    EXPECT_EQ(countEffects("ChargeFlash"), earlier + 2);
}

}  // namespace
}  // namespace lumenfold
