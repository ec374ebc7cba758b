/*
 * Drives the audio manager through simulated time and records what was heard and how the level
 * state changed. A pass updates the audio first and then the small game flow, so a state requested
 * by the music can take effect in the same pass. Tests set a level and a quota time, run for some
 * seconds and read the two lists.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/audio/TestAudio.h"

namespace lumenfold {

/// The real sequencer on the real queue, with as much of the game flow as answers its requests.
struct MusicTest : testing::Test {
    struct HeardCue {
        std::string name;
        /// When its first sample was mixed.
        double start;
    };

    struct StateChange {
        LevelStateId state;
        double time;
    };

    void startGame(int level, bool fullMix = false) {
        constants.CurrentGameLevel = level;
        constants.LevelState = constants.DesiredLevelState = LevelStateStart;
        music.SetFullMixMode(fullMix);
        music.StartLoopTrack();
    }

    void pass() {
        const double before = now();
        const double wasLeft = audio.host.queue.timeRemaining();
        audio.update();
        // The time left grows only when a cue is queued, and that cue starts once the rest has
        // played: 1.5 s left at 6 s puts it at 7.5 s. The first one recorded counts from before
        // the pass. A pass records one cue at most.
        if (audio.host.queue.timeRemaining() > wasLeft || (cues.empty() && wasLeft > 0.0)) {
            cues.push_back({std::string(audio.cue()), cues.empty() ? before : before + wasLeft});
        }
        updateLevelState();
    }

    void run(double seconds) {
        // The microsecond keeps rounding errors in the clock from adding one more pass.
        for (const double end = now() + seconds - 1e-6; now() < end;) {
            pass();
        }
    }

    double now() const { return audio.host.clock.now(); }

    std::vector<std::string> cueNames() const {
        std::vector<std::string> names;
        for (const HeardCue& cue : cues) {
            names.push_back(cue.name);
        }
        return names;
    }

    Constants constants;
    // Built from the constants, so it has to be declared after them, and before the reference to
    // its manager.
    test::TestAudio audio{constants};
    AudioManager& music = audio.manager;
    /// The seconds of a level's start state after which the note quota is met.
    double quotaTime = 1e9;
    std::vector<HeardCue> cues;
    std::vector<StateChange> changes;

private:
    void updateLevelState() {
        // The return from health to start is not recorded, so the time runs on from the switch to
        // health: a quota time of 30 s is reached 30 s after that switch.
        const double inState = now() - (changes.empty() ? 0.0 : changes.back().time);
        if (constants.LevelState == LevelStateStart) {
            music.SetEnterBuildStateFlag(inState >= quotaTime);
        } else if (constants.LevelState == LevelStateHealth && inState > 7.0) {
            constants.LevelState = constants.DesiredLevelState = LevelStateStart;
        }

        constants.LevelStateSwitchTimer -= constants.FrameStep;
        if (constants.DesiredLevelState != constants.LevelState &&
            constants.LevelStateSwitchTimer <= 0.0) {
            constants.LevelState = constants.DesiredLevelState;
            changes.push_back({*constants.LevelState, now()});
            if (constants.LevelState == LevelStateHealth) {
                ++constants.CurrentGameLevel;
                // The quota of the finished level must not count for the next one.
                music.SetEnterBuildStateFlag(false);
            }
        }
    }
};

}  // namespace lumenfold
