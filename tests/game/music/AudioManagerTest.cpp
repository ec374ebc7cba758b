/*
 * Checks what the audio manager tells the rest of the game, namely heartbeat, intensity and track
 * percent, and how pause and the switches for music and effects act on it. The fixture drives it
 * pass by pass on a test clock, so values can be compared with the time reached. The last two
 * tests build a manager by hand, to leave out the event system or its project.
 */
#include "game/music/AudioManager.h"

#include <cmath>

#include <gmock/gmock.h>

#include "game/music/MusicTest.h"

namespace lumenfold {
namespace {

using namespace test;
using AudioManagerTest = MusicTest;

/// The heartbeat that belongs to a time, when it starts upward at 0.
double triangle(double seconds, double scaledBeat) {
    // The remainder runs from 0 to 2 beats, so the result climbs to 1 after one beat and is back
    // at 0 after two; at 1.5 beats it is 0.5.
    return 1.0 - std::abs(std::fmod(seconds / scaledBeat, 2.0) - 1.0);
}

TEST_F(AudioManagerTest, TheHeartbeatKeepsToTheMusicAcrossSections) {
    startGame(2);
    // A section of 7.5 s holds 32 beats of 0.234375 s, an even number, so the triangle goes on
    // unbroken into the next one.
    while (now() < 30.0) {
        pass();
        ASSERT_NEAR(constants.Heartbeat, triangle(now(), 0.234375), 0.01) << now();
    }
}

TEST_F(AudioManagerTest, IntensityAndTrackPercentFollowTheSectionsOfALevel) {
    struct Moment {
        double time;
        double intensity;
        double trackPercent;
    };
    // Verse start and looping verse of 7.5 s, then a build and a chorus of 15 s.
    quotaTime = 10.0;
    EXPECT_EQ(music.GetTrackPercent(), 0.0);
    startGame(9);
    for (const Moment& moment :
         {Moment{3.0, 0.0, 0.4}, Moment{7.2, 0.0, 0.96}, Moment{9.0, 1.0, 0.2},
          Moment{18.0, 0.2, 0.2}, Moment{29.4, 0.96, 0.96}, Moment{33.0, 1.0, 0.2},
          Moment{48.0, 0.0, 0.2}}) {
        // The times are absolute, so only the difference is run. The quota is met at 10 s, but the
        // looping verse plays on to 15 s; at 18 s the build is 3 of its 15 s in, which makes both
        // values 0.2.
        run(moment.time - now());
        EXPECT_NEAR(music.GetLevelIntensityFromMusic(), moment.intensity, 0.005) << moment.time;
        EXPECT_NEAR(music.GetTrackPercent(), moment.trackPercent, 0.005) << moment.time;
    }
}

TEST_F(AudioManagerTest, APauseHoldsTheClockAndTheQueue) {
    startGame(2);
    run(5.9);
    constants.mPaused = true;
    music.PauseMusic();
    const double heartbeat = constants.Heartbeat;
    run(10.0);
    EXPECT_EQ(constants.Heartbeat, heartbeat);
    EXPECT_EQ(audio.host.queue.count(), 1);

    constants.mPaused = false;
    // The same call pauses and resumes, so the calls have to come in pairs.
    music.PauseMusic();
    run(2.0);
    // The second cue was due at 7.5 s, and the pause of 10 s moves it to 17.5 s.
    EXPECT_NEAR(cues.at(1).start, 17.5, 0.01);
}

TEST_F(AudioManagerTest, OnFrameTimeTheClockRunsAtItsOwnSpeedAndWraps) {
    startGame(Constants::NumGameLevels + 1);
    run(6.0);
    music.SetAdvanceGameFlag(true);
    music.SetAdvanceGameScalar(0.1);
    run(7.5);
    // The figures fit a section of 7.5 s: the first 6 s are 0.8 of it, and 7.5 s at a tenth of the
    // speed add 0.1. The next 15 s add 0.2, and 1.1 wraps to 0.1.
    EXPECT_NEAR(music.GetTrackPercent(), 0.9, 0.001);
    run(15.0);
    EXPECT_NEAR(music.GetTrackPercent(), 0.1, 0.001);
}

TEST_F(AudioManagerTest, TheGameOverLoopReplacesTheMusicUntilItIsStopped) {
    startGame(1);
    run(1.0);
    music.PlayGameEndAudio();
    // A repeated call must not leave a second loop behind, which would still sound after the stop
    // below.
    music.PlayGameEndAudio();
    run(1.0);
    EXPECT_EQ(audio.host.queue.count(), 0);
    EXPECT_EQ(constants.tAudioSpectrum.size(), 64);
    EXPECT_NEAR(constants.AudioSpectrumAverage, 0.066, 0.01);

    music.StopAmbientTrack();
    run(0.1);
    EXPECT_EQ(peak(audio.host.listen(0.1)), 0.0);
}

TEST_F(AudioManagerTest, SoundEffectsAndMusicCanBeSwitchedOffApart) {
    constants.UseAudio = false;
    startGame(1);
    music.PlayGameEndAudio();
    const SoundHandle held = music.PlaySound("Zelkan/SFX/HoldandPlay");
    run(1.0);
    EXPECT_EQ(constants.MusicState, MusicStateLoad);
    EXPECT_EQ(constants.tAudioSpectrum.size(), 8);
    ASSERT_TRUE(held && held->isPlaying());
    music.StopSound(held, true);
    EXPECT_FALSE(held->isPlaying());

    constants.UseSFX = false;
    EXPECT_FALSE(music.PlaySound("Zelkan/SFX/NoteHit"));
    // The list holds neither a game over sound, as music was off, nor the note, as effects were
    // off by then.
    EXPECT_THAT(audio.played, testing::ElementsAre("Zelkan/SFX/HoldandPlay"));
}

TEST(AudioManagerSetUpTest, WithoutAnEventSystemOnlyTheBeatRuns) {
    TestCore test;
    Constants constants;
    AudioManager music({.constants = constants, .log = test.core.log, .random = test.core.random});
    music.Init();
    music.StartLoopTrack();
    music.SetEnterBuildStateFlag(true);
    music.PauseMusic();
    music.SetMusicParameter("lowpass", 1.0);
    // Whatever PlaySound returns without an event system, StopSound has to accept it.
    music.StopSound(music.PlaySound("Zelkan/SFX/NoteHit"), true);
    for (int pass = 0; pass < 1000; ++pass) {
        music.Update();
    }
    EXPECT_NEAR(constants.Heartbeat, triangle(1000.0 / 30.0, 0.234375), 1e-6);
    EXPECT_FALSE(constants.DesiredLevelState);
    EXPECT_TRUE(test.lines.empty());
}

TEST(AudioManagerSetUpTest, WithoutAProjectTheSectionsStillPlay) {
    TestSound test;
    test.write("Data/Audio/Track5_1_Verse.fsb", oggVorbis(tone(500.0, 2.0)));
    Constants constants;
    constants.ShowDebugInfo = true;
    testing::MockFunction<void(std::string_view, double)> debugDisplay;
    AudioManager music({.constants = constants,
                        .log = test.core.log,
                        .random = test.core.random,
                        .eventSystem = &test.events,
                        .showDebugValue = debugDisplay.AsStdFunction()});
    music.Init();
    music.StartLoopTrack();
    EXPECT_NEAR(amplitudeAt(test.listen(0.1), 500.0), 0.25, 0.01);
    EXPECT_THAT(test.complaints(), testing::ElementsAre(testing::HasSubstr("Zelkan/Zelkan.fev")));

    // The tolerance admits values from 0.25 to 1.75.
    EXPECT_CALL(debugDisplay, Call(std::string_view("SND"), testing::DoubleNear(1.0, 0.75)));
    music.Update();
}

}  // namespace
}  // namespace lumenfold
