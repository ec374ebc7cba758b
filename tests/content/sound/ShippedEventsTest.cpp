/*
 * Checks the shipped sound effects and loops at three stages. The fixture plays events through the
 * game's mixer and measures what is heard, the loop test decodes the files directly, and the last
 * test reads the scores to compare pitches. Within a test the events share one running mixer, so
 * listenTo stops each one before the next begins.
 */
#include <set>

#include <gmock/gmock.h>

#include "builder/sound/ScoreReader.h"
#include "content/sound/Listening.h"
#include "game/Constants.h"
#include "game/music/AudioManager.h"
#include "support/audio/TestAudio.h"

namespace lumenfold::content {
namespace {

using testing::IsEmpty;

/// The game's own mixer, with the shipped event project.
class ShippedEvents : public testing::Test {
protected:
    ShippedEvents() { mManager.Init(); }
    // Runs after each test of the fixture, so a complaint from the mixer fails a test whose own
    // checks all passed.
    ~ShippedEvents() override { EXPECT_THAT(mHost.complaints(), IsEmpty()); }

    /// What an event sounds like by itself, with a parameter set where one is named.
    test::Samples listenTo(std::string_view name, double seconds, std::string_view parameter = {},
                           double value = 0.0) {
        const host::SoundEvent event = mHost.events.play("Zelkan/" + std::string(name));
        event.setParameter(parameter, value);
        test::Samples heard = mHost.listen(seconds);
        event.stop(true);
        // Lets the stop take effect outside of what is returned, so that the next call does not
        // begin while this event is still being ended.
        mHost.run(0.1);
        return heard;
    }

    // The manager is built from the host and the constants, so it has to be declared after both.
    test::TestSound mHost{host::kMaxBlockFrames, {.root = test::distFolder()}};
    Constants mConstants;
    AudioManager mManager{{.constants = mConstants,
                           .log = mHost.core.log,
                           .random = mHost.core.random,
                           .eventSystem = &mHost.events,
                           .audioFolder = "Linux/Audio/"}};
};

TEST_F(ShippedEvents, EveryOneShotHasASoundOfItsOwn) {
    std::set<double> levels;
    for (const char* name : test::kOneShotEvents) {
        const test::Samples heard = listenTo(std::string("SFX/") + name, 1.0);
        EXPECT_GT(test::peak(heard), 0.1) << name;
        EXPECT_LT(truePeak(heard), -1.0) << name;
        // The levels are compared exactly. Two events that sound the same give the same number,
        // and the second insert then fails.
        EXPECT_TRUE(levels.insert(level(heard)).second) << name;
    }
}

TEST_F(ShippedEvents, HitsBeginAtOnceAndAreSoonOver) {
    for (const char* name : {"SFX/NoteHit", "SFX/NoteHitChorus", "SFX/ScratchHit", "SFX/CirclePop",
                             "SFX/Slice", "SFX/SliceChorus"}) {
        // Several times, for the events that take turns among files.
        for (int turn = 0; turn < 4; ++turn) {
            const test::Samples heard = listenTo(name, 0.6);
            // The first 5 ms must reach 30 percent of the highest peak, so a slow attack or
            // silence at the head of a file fails.
            EXPECT_GT(test::peak(test::between(heard, 0.0, 0.005)), 0.3 * test::peak(heard))
                << name;
            EXPECT_LT(test::peak(test::between(heard, 0.45, 0.55)), 0.01) << name;
        }
    }
}

TEST_F(ShippedEvents, HeldSoundsRiseFromNearSilenceWithTheirParameter) {
    const std::pair<const char*, const char*> held[] = {{"SFX/HoldandPlay", "holdandplay"},
                                                        {"SFX/Tremelo", "tremelosfx"},
                                                        {"SFX/HoldTwirl_LEFT", "spinspeed"},
                                                        {"SFX/HoldTwirl_RIGHT", "spinspeed"}};
    for (const auto& [name, parameter] : held) {
        // The third second, by when each has looped.
        const auto levelAt = [this, event = name, knob = parameter](double value) {
            // Each call plays the event afresh with the value set from its start, so no level is
            // affected by the value measured before it.
            return level(test::between(listenTo(event, 3.1, knob, value), 2.0, 3.0));
        };
        EXPECT_LT(levelAt(0.0), -40.0) << name;
        // Ten decibels are ten times the power, and the next step asks for at least twice the
        // power again.
        EXPECT_GT(levelAt(0.5), levelAt(0.0) + 10.0) << name;
        EXPECT_GT(levelAt(1.0), levelAt(0.5) + 3.0) << name;
        EXPECT_GT(levelAt(1.0), -30.0) << name;
    }
}

TEST_F(ShippedEvents, TheHoldSoundIsSilentInAnIdleMenuAndClimbsAnOctave) {
    const test::Samples idle = listenTo("SFX/HoldandPlay", 1.0, "holdandplay", 0.0);
    const test::Samples full = listenTo("SFX/HoldandPlay", 1.0, "holdandplay", 1.0);
    EXPECT_LT(level(idle), -60.0);
    // Compared as a ratio, since the idle sound is too faint for a fixed amplitude. 165 Hz is a
    // fifth above 110 Hz, and 220 Hz, the main tone at full value, is its octave.
    EXPECT_GT(test::amplitudeAt(idle, 110.0), 10.0 * test::amplitudeAt(idle, 165.0));
    EXPECT_GT(test::amplitudeAt(full, 220.0), 10.0 * test::amplitudeAt(full, 110.0));
}

TEST_F(ShippedEvents, ThePauseAndGameOverMusicPlayOnAndOn) {
    for (const char* name : {"Music/PauseLoop", "Music/GameOverLoop"}) {
        EXPECT_GT(level(test::between(listenTo(name, 18.0), 16.0, 17.0)), -35.0) << name;
    }
}

TEST(ShippedLoops, LeadIntoThemselves) {
    for (const char* name : {"Music/PauseLoop", "Music/GameOverLoop", "SFX/HoldandPlay",
                             "SFX/Tremelo", "SFX/HoldTwirl_LEFT", "SFX/HoldTwirl_RIGHT"}) {
        SCOPED_TRACE(name);
        const test::Samples loop =
            decode(test::distFolder() + "/Linux/Audio/Zelkan/" + name + ".ogg");
        // With the same sound on both sides, its end is held against its own beginning, which is
        // the join that a loop plays.
        expectCleanJoin(loop, loop);
    }
}

TEST(ShippedScores, NoEffectCanBeOutOfTuneWithATrack) {
    const Path audio = Path(LUMENFOLD_CONTENT_DIR) / "audio";
    const auto notesIn = [&](const Path& file) {
        const Score score = *readScore(*readFile(file), *readFile(audio / "studio/Common.score"));
        std::set<int> notes;
        for (const Note& note : score.notes) {
            // Folds all octaves together: 57 and 69 both become 9, an A. Of a glide, only the
            // pitch it arrives at counts.
            notes.insert(static_cast<int>(note.pitch.to) % 12);
        }
        return notes;
    };
    enum { C = 0, D = 2, E = 4, F = 5, FSharp = 6, G = 7, A = 9, BFlat = 10, B = 11 };

    EXPECT_THAT(notesIn(audio / "effects/Effects.score"), testing::IsSubsetOf({A, C, D, E, G}));
    for (const Path& file : listFiles(audio / "music")) {
        // Each score must fit one scale as a whole. A track with both F and F sharp fits none of
        // the three, even if each of its sections would.
        if (file.extension() == ".score") {
            // The three scales that hold those five notes.
            EXPECT_THAT(notesIn(file),
                        testing::AnyOf(testing::IsSubsetOf({C, D, E, F, G, A, B}),
                                       testing::IsSubsetOf({C, D, E, FSharp, G, A, B}),
                                       testing::IsSubsetOf({C, D, E, F, G, A, BFlat})))
                << file;
        }
    }
}

}  // namespace
}  // namespace lumenfold::content
