/*
 * Checks the geometry and number helpers of CVZel. A beam joins two charges on a ring, and the
 * sweep tests ask whether it touched a round note while its ends moved from one place to another.
 * The other tests turn initials into numbers and back, and aim a camera at the origin. CVZel keeps
 * the sweep between calls, so the beam must be set before a note is checked.
 */
#include "native/bridge/CVZel.h"

#include <limits>

#include <gmock/gmock.h>

#include "base/Math.h"
#include "host/render/Camera.h"

namespace lumenfold::native {
namespace {

constexpr double kRing = 200.0;
constexpr double kNote = 8.0;

Vec2 OnRing(double degrees) {
    return Vec2::polar(Math::toRadians(degrees), kRing);
}

class SweepTest : public testing::Test {
protected:
    void Sweep(Segment from, Segment to) {
        mZel.InitCircleForIntersectionChecks({}, kRing);
        // The new ends come first and the old ones last, the reverse of this method's own order.
        mZel.InitBeamForIntersectionChecks(to.a, to.b, from.a, from.b);
    }

    bool Hits(Vec2 note) const { return mZel.BeamBitIntersectionCheck(note, kNote); }

    host::InputDevices mInput;
    CVZel mZel{mInput};
};

TEST_F(SweepTest, ABeamAtRestTouchesWhatLiesOnIt) {
    const Segment beam{OnRing(180), OnRing(0)};
    Sweep(beam, beam);
    EXPECT_TRUE(Hits({50.0, kNote - 0.01}));
    EXPECT_FALSE(Hits({50.0, kNote + 0.01}));
    // The note lies 16 beyond the end of the beam, twice its radius, so the beam must not count as
    // an endless line.
    EXPECT_FALSE(Hits({kRing + 2.0 * kNote, 0.0}));
}

TEST_F(SweepTest, ChargesOnOnePointSweepOnlyTheRim) {
    Sweep({OnRing(0), OnRing(0)}, {OnRing(90), OnRing(90)});
    // At 196 from the centre the note is 4 inside the rim and is touched. The middle of the chord
    // lies about 141 out, far from the path along the arc.
    EXPECT_TRUE(Hits(OnRing(45) * 0.98));
    EXPECT_FALSE(Hits((OnRing(0) + OnRing(90)) / 2.0));
}

TEST_F(SweepTest, AChargeTakesTheShorterArcAcrossTheSeam) {
    Sweep({OnRing(150), OnRing(0)}, {OnRing(-150), OnRing(0)});
    EXPECT_TRUE(Hits({-0.95 * kRing, 0.0}));
    // Only the long way round, 300 degrees over the top, would sweep this note; the short way
    // takes 60 degrees through the left.
    EXPECT_FALSE(Hits({0.0, 0.7 * kRing}));
    EXPECT_NEAR(Math::distance2D(mZel.DebugGetLine(0).a, OnRing(150)), 0.0, 1e-9);
    EXPECT_NEAR(Math::distance2D(mZel.DebugGetLine(9).a, OnRing(-150)), 0.0, 1e-9);
}

TEST_F(SweepTest, AChargeThatLeavesTheCentreGoesStraight) {
    Sweep({{}, OnRing(0)}, {OnRing(-90), OnRing(0)});
    EXPECT_TRUE(Hits({30.0, -60.0}));
    // The end moves straight down from the centre, so a note 30 to the left of that path stays out
    // of reach.
    EXPECT_FALSE(Hits({-30.0, -60.0}));
}

TEST_F(SweepTest, AgreesWithASweepInTinySteps) {
    Random random(7);
    const auto draw = [&](double limit) { return Math::randomFloat(random, -limit, limit); };
    int hits = 0;
    for (int trial = 0; trial < 400; ++trial) {
        // Turns below 180 degrees keep the shorter arc the one that the loop below follows.
        const double a = draw(180), b = draw(180), turnA = draw(179), turnB = draw(179);
        const Vec2 note = OnRing(draw(180)) * random.next();
        double nearest = kRing * 2.0;
        for (double t = 0.0; t <= 1.0; t += 1.0 / 1024.0) {
            nearest = std::min(
                nearest, Segment{OnRing(a + turnA * t), OnRing(b + turnB * t)}.distanceTo(note));
        }
        Sweep({OnRing(a), OnRing(b)}, {OnRing(a + turnA), OnRing(b + turnB)});
        // An end moves at most 179 degrees over 1024 steps, about 0.61 units each, so the sampled
        // distance can be some 0.3 too large. Results closer to the limit than 0.5 are left out.
        if (std::abs(nearest - kNote) > 0.5) {
            EXPECT_EQ(Hits(note), nearest < kNote) << "trial " << trial;
        }
        hits += nearest < kNote ? 1 : 0;
    }
    // Both outcomes must be common, or the agreement would prove little.
    EXPECT_THAT(hits, testing::AllOf(testing::Gt(100), testing::Lt(300)));
}

TEST(InitialsTest, EveryCharacterComesBackFromEveryPlace) {
    for (const char character : std::string_view("abcdefghijklmnopqrstuvwxyz0123456789!_;-")) {
        for (std::size_t place = 0; place < 3; ++place) {
            std::string initials = "!z-";
            initials[place] = character;
            EXPECT_EQ(CVZel::ValueToInitials(CVZel::InitialsToValue(initials)), initials);
        }
    }
    // A character outside the font and a missing one both become an underscore.
    EXPECT_EQ(CVZel::ValueToInitials(CVZel::InitialsToValue("a#")), "a__");
}

TEST(InitialsTest, AnyNumberGivesThreeCharactersOfTheFont) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The font has 40 characters, so three places give 64000 values from 0 up, and 64000 is the
    // first one past them.
    for (const std::int64_t value :
         {Limits::min(), std::int64_t{-1}, std::int64_t{64000}, Limits::max()}) {
        EXPECT_THAT(CVZel::ValueToInitials(value), testing::MatchesRegex("[a-z0-9!_;-]{3}"));
    }
}

TEST(CameraTest, KeepsItsDistanceAndLooksAtTheOrigin) {
    // The zero offset matters because the camera then already looks straight at the origin and has
    // no direction to turn in.
    for (const Vec2 offset : {Vec2{}, Vec2{160.0, 0.0}, Vec2{0.0, -80.0}, Vec2{-200.0, 120.0}}) {
        host::Camera camera;
        camera.setScale(1.0, -1.0);
        CVZel::RotateCameraTowardPoint(camera, {offset, 1.0}, 640.0);

        // The given distance replaces the point's own height of 1.
        EXPECT_EQ(camera.location(), Vec3(offset, 640.0));
        const Vec3 origin = camera.worldToModel({});
        EXPECT_NEAR(Math::length(origin.xy()), 0.0, 1e-3);
        // Negative z is in front of the camera, which rules out one that faces away.
        EXPECT_LT(origin.z, 0.0);
    }
}

}  // namespace
}  // namespace lumenfold::native
