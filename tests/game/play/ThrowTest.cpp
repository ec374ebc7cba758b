/*
 * Performs stick gestures as a pad or the keys would make them, and checks when letting go of the
 * second stick throws its charge into a spin and how that spin runs and ends. A gesture is a list
 * of deflections, one per pass, built by PadTurn or Keys. Perform plays it with the first stick
 * held left, releases the second and returns the speed of the spin.
 */
#include <gmock/gmock.h>

#include "base/Math.h"
#include "host/input/KeyStick.h"
#include "support/play/TestPlay.h"

namespace lumenfold {
namespace {

/// The second stick, pass by pass, before it is let go.
using Gesture = std::vector<Vec2>;

constexpr Vec2 kLeft{-1.0, 0.0};
constexpr Vec2 kRight{1.0, 0.0};
// The y axis of a stick points down, so a positive angle in PadTurn turns from right towards down.
constexpr Vec2 kDown{0.0, 1.0};
constexpr double kStep = 1.0 / 30.0;

/// A pad's stick rests at the right, turns along the rim, and may be caught on its way back.
Gesture PadTurn(double radiansPerSecond, int passes, std::optional<double> caughtAt = {}) {
    // Six passes at rest come first. At 9.4 radians a second, five more turn by 9.4 * 5 / 30 =
    // 1.57, a quarter turn. With caughtAt, one last pass keeps the direction but scales the
    // deflection, 0.5 being halfway back.
    Gesture gesture(6, kRight);
    for (int pass = 1; pass <= passes; ++pass) {
        gesture.push_back(Vec2::polar(radiansPerSecond * kStep * pass));
    }
    if (caughtAt) {
        gesture.push_back(gesture.back() * *caughtAt);
    }
    return gesture;
}

/// Each direction is held with the keys for so many passes.
Gesture Keys(std::initializer_list<std::pair<Vec2, int>> holds) {
    // One stick serves the whole gesture, so it glides from one direction to the next instead of
    // starting afresh with each hold.
    host::KeyStick stick;
    Gesture gesture;
    for (const auto& [direction, passes] : holds) {
        for (int pass = 0; pass < passes; ++pass) {
            gesture.push_back(stick.update(direction, kStep));
        }
    }
    return gesture;
}

class ThrowTest : public testing::Test, protected test::TestPlay {
protected:
    ThrowTest() {
        startGame();
        startPattern(999.0, {});
        constants.ThrowUnlocked = true;
    }

    const Charge& Thrown() const { return charges.Charges()[1]; }

    /// Returns the speed of the spin, which is 0 without one.
    double Perform(const Gesture& gesture) {
        placeBeam(kLeft, gesture.front());
        for (const Vec2 deflection : gesture) {
            steer(kLeft, deflection);
            pass();
        }
        // The throw is decided in the pass that first sees the second stick let go, so the speed
        // is read right after it.
        steer(kLeft, {});
        pass();
        return Thrown().ThrownRotationSpeed();
    }

    /// Whether a steady tone that is queued as music comes out steady.
    bool IsMusicSteady() {
        audio.host.write("Steady.ogg", test::oggVorbis(test::tone(2000.0, 1.0)));
        audio.host.queue.flush();
        audio.host.queue.add("Steady.ogg", 1.0);
        audio.host.run(0.3);
        const test::Samples heard = audio.host.listen(0.3);
        // A window of 10 ms holds 20 periods of the tone: enough to measure it, yet short enough
        // to catch a dip that an average over the whole 0.3 seconds could hide.
        for (double time = 0.0; time < 0.25; time += 0.01) {
            if (test::amplitudeAt(test::between(heard, time, time + 0.01), 2000.0) < 0.2) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(ThrowTest, AFlickThrowsAndAPlainReleaseDoesNotInEveryWindow) {
    const std::pair<const char*, Gesture> flicks[] = {
        {"a quarter turn in a sixth of a second", PadTurn(9.4, 5)},
        {"a short flick", PadTurn(8.0, 2)},
        {"an easy turn", PadTurn(3.0, 8)},
        {"a flick caught springing back", PadTurn(9.4, 5, 0.5)},
        {"keys let go in a glide", Keys({{kRight, 6}, {kDown, 9}})},
        {"keys rolled round", Keys({{kRight, 4}, {kDown, 8}, {kLeft, 8}})},
    };
    // Eight passes at 1.5 radians a second, a turn of 0.4, still count as aiming, while eight at
    // 3.0 are among the flicks above.
    const std::pair<const char*, Gesture> releases[] = {
        {"from rest", PadTurn(0.0, 0)},
        {"caught springing back", PadTurn(0.0, 0, 0.3)},
        {"while aiming", PadTurn(1.5, 8)},
        {"while aiming, caught springing back", PadTurn(1.0, 8, 0.3)},
        {"one key", Keys({{kRight, 10}})},
        {"two keys, one a little late", Keys({{kRight + kDown, 10}, {kDown, 3}})},
        {"keys after a glide has arrived", Keys({{kRight, 6}, {kDown, 20}})},
    };
    // The outcome must not depend on the size or shape of the window; 1024 by 768 is the one size
    // here that is not 16:9.
    for (const host::PixelSize size :
         {host::PixelSize{640, 360}, {1280, 720}, {1024, 768}, {1920, 1080}, {3840, 2160}}) {
        screen.resize(size);
        for (const auto& [name, gesture] : flicks) {
            EXPECT_GT(Perform(gesture), 0.0) << name << " at " << size.width;
        }
        for (const auto& [name, gesture] : releases) {
            EXPECT_EQ(Perform(gesture), 0.0) << name << " at " << size.width;
        }
    }
}

TEST_F(ThrowTest, AHardFlickSpinsMoreThanThreeTurnsInItsOwnSenseAndNeverPauses) {
    const std::pair<double, Gesture> flicks[] = {
        {1.0, PadTurn(12.0, 5)},
        {-1.0, PadTurn(-12.0, 5)},
        {1.0, Keys({{kRight, 4}, {kDown, 8}, {kLeft, 8}})}};
    for (const auto& [sense, gesture] : flicks) {
        reports.achievements.clear();
        Perform(gesture);
        steer({}, {});
        double turned = 0.0;
        for (pass(); Thrown().IsThrown(); pass()) {
            ASSERT_LE(std::abs(Thrown().Rotation()), Math::pi);
            // Rotation stays within pi either way, so it jumps by a full turn when it wraps. The
            // sum comes out right because PrevRotation is shifted along with it; the sign then
            // tells the sense of the spin.
            turned += Thrown().Rotation() - Thrown().PrevRotation();
        }
        EXPECT_GT(sense * turned, Math::sixPi);
        EXPECT_TRUE(reports.achievements.contains("LA_BeamSpin"));
        EXPECT_EQ(charges.GetBeamActiveRatio(), 1.0);
    }
}

TEST_F(ThrowTest, NothingIsThrownBeforeTheThrowIsUnlockedOrInThePointMode) {
    constants.ThrowUnlocked = false;
    EXPECT_EQ(Perform(PadTurn(12.0, 5)), 0.0);
    // Unlocked again, so that the point mode alone accounts for the second 0.
    constants.ThrowUnlocked = true;
    charges.SetToAltGameMode(true);
    EXPECT_EQ(Perform(PadTurn(12.0, 5)), 0.0);
}

TEST_F(ThrowTest, CatchingASpinningChargeStopsItWithoutASweep) {
    Perform(PadTurn(12.0, 5));
    pass(5);
    steer(kLeft, -kDown);
    pass();
    EXPECT_EQ(Thrown().State(), ChargeStateActive);
    EXPECT_EQ(Thrown().ThrownRotationSpeed(), 0.0);
    // Equal positions mean that there is no path from the spinning charge to where it was caught,
    // and so nothing that could count as swept.
    EXPECT_EQ(Thrown().PrevPos(), Thrown().Pos());
}

TEST_F(ThrowTest, TheTremoloEndsWithAGameThatIsLostOrWonDuringASpin) {
    Perform(PadTurn(12.0, 5));
    // This runs the audio but no pass of the game, so the charge is still spinning when
    // ExitPauseState is called.
    ASSERT_FALSE(IsMusicSteady());
    charges.ExitPauseState();
    EXPECT_TRUE(IsMusicSteady());

    Perform(PadTurn(12.0, 5));
    ASSERT_FALSE(IsMusicSteady());
    charges.UpdateComplete(inputs);
    EXPECT_TRUE(IsMusicSteady());
}

}  // namespace
}  // namespace lumenfold
