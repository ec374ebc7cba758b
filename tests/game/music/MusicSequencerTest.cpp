/*
 * Plays whole games in simulated time and compares the cues heard with the track tables, and the
 * level states with the cues. The fixture records when a cue starts and when the state changes;
 * the long tests then walk both lists with an index for each. A level goes through verse start,
 * looping verse, build and chorus, and the note quota decides when the looping verse ends. A full
 * mix plays six sections of one track and then draws another at random.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "game/music/MusicTest.h"

namespace lumenfold {
namespace {

using namespace AudioTrackDefinitions;
using testing::ElementsAre;

struct MusicSequencerTest : MusicTest {
    /// Expects `change` to be to `state`, within two passes of the first sample of `cue`.
    void expectTogether(const StateChange& change, LevelStateId state, const HeardCue& cue) const {
        EXPECT_EQ(change.state, state) << cue.name;
        // The state can change only on a pass, while a cue may start between two. Two passes of a
        // thirtieth of a second allow about 0.067 s.
        EXPECT_NEAR(change.time, cue.start, 2.0 * constants.FrameStep) << cue.name;
    }
};

bool holds(const CueList& section, std::string_view name) {
    return std::ranges::count(section.All(), name, &Cue::name) > 0;
}

TEST_F(MusicSequencerTest, WalksTenLevelsAndEndsOnTheClosingNote) {
    quotaTime = 30.0;
    startGame(1);
    run(15.0 * 60.0);

    std::size_t cue = 0;
    std::size_t change = 0;
    for (int level = 1; level <= Constants::NumGameLevels; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(cues.at(cue++).name, LevelSection(level, kVerseStart).At(1).name);
        EXPECT_EQ(cues.at(cue).name, LevelSection(level, kVerseLoop).At(1).name);
        // How often the verse repeats depends on the quota, so its cues are passed over until one
        // belongs to another section.
        while (holds(LevelSection(level, kVerseLoop), cues.at(cue).name)) {
            ++cue;
        }
        EXPECT_EQ(cues.at(cue).name, LevelSection(level, kPreChorus).At(1).name);
        expectTogether(changes.at(change++), LevelStateBuild, cues.at(cue++));
        EXPECT_EQ(cues.at(cue).name, LevelSection(level, kChorus).At(1).name);
        expectTogether(changes.at(change++), LevelStateBonus, cues.at(cue++));
        // This cue already opens the next level, so the index stays on it for the next round, or
        // for the closing note after the last level.
        expectTogether(changes.at(change++), LevelStateHealth, cues.at(cue));
    }
    EXPECT_EQ(cues.at(cue).name, "GameCompleteNote");
    EXPECT_EQ(cues.size(), cue + 1);
    EXPECT_EQ(audio.host.queue.count(), 0);
}

TEST_F(MusicSequencerTest, AFullMixStaysInTimeForHalfAnHourAndRepeatsNoRecentTrack) {
    constexpr std::array kStates{LevelStateStart, LevelStateStart, LevelStateBuild,
                                 LevelStateBonus, LevelStateBuild, LevelStateBonus};
    quotaTime = 0.0;
    startGame(1, true);
    // Three minutes more than are checked, so that a track begun just before minute 30 is recorded
    // to its end.
    while (now() < 33.0 * 60.0) {
        // Passes are never quite even on a real machine.
        constants.FrameStep = (0.9 + 0.2 * audio.host.core.random.next()) / 30.0;
        pass();
    }

    std::size_t cue = 0;
    std::size_t change = 0;
    std::vector<const FullMixSet*> played;
    LevelStateId state = LevelStateStart;
    while (cues.at(cue).start < 30.0 * 60.0) {
        // A track is recognised by the first cue of its first section; At counts from 1.
        const FullMixSet* track = std::ranges::find(FullMixSets, cues[cue].name,
                                                    [](auto& set) { return set[0].At(1).name; });
        ASSERT_NE(track, FullMixSets.end()) << cues[cue].name;
        // Up to four earlier tracks are searched; min keeps the range inside the list while fewer
        // have been played.
        EXPECT_EQ(std::count(played.end() - std::min(std::ssize(played), 4L), played.end(), track),
                  0);
        played.push_back(track);

        for (std::size_t section = 0; section < kStates.size(); ++section) {
            // A change is due only where the state differs: the second start section brings none,
            // while from the second track on the step from bonus back to start brings one.
            if (std::exchange(state, kStates[section]) != kStates[section]) {
                expectTogether(changes.at(change++), state, cues.at(cue));
            }
            for (const Cue& expected : (*track)[section].All()) {
                ASSERT_EQ(cues.at(cue++).name, expected.name);
            }
        }
    }
    EXPECT_EQ(constants.CurrentGameLevel, 1);
}

TEST_F(MusicSequencerTest, TheLoopingVerseUsesAllItsCuesAndNoneTwiceInARow) {
    startGame(2);
    run(240.0);
    const std::vector<std::string> names = cueNames();
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
    // The first name is the verse start, which is not part of the loop.
    EXPECT_EQ(std::set(names.begin() + 1, names.end()).size(), 4);
}

TEST_F(MusicSequencerTest, AQuotaMetInTheVerseStartSkipsTheLoopingVerse) {
    // The quota is met while the verse start is still playing, so the choice of the next section
    // already goes to the build.
    quotaTime = 1.0;
    startGame(1);
    run(16.0);
    EXPECT_THAT(cueNames(), ElementsAre("Track5_1_Verse", "Track5_3_PreChorus"));
}

TEST_F(MusicSequencerTest, SilenceUntilTheTitleLoopIsAskedForWhichThenRepeatsUntilAGame) {
    run(1.0);
    EXPECT_TRUE(audio.host.lines.empty());

    music.StartAmbientTrack();
    pass();
    EXPECT_THAT(audio.host.lines,
                ElementsAre("adding track to queue: Data/Audio/TitleScreenLoop.fsb"));
    run(63.0);
    EXPECT_THAT(cueNames(), ElementsAre("TitleScreenLoop", "TitleScreenLoop"));
    // One loop plays and the next waits; starting a game drops both and queues its own first cue.
    EXPECT_EQ(audio.host.queue.count(), 2);

    startGame(3);
    EXPECT_EQ(audio.host.queue.count(), 1);
    EXPECT_EQ(audio.cue(), "Track8_1_Intro");
}

TEST_F(MusicSequencerTest, AFullMixStartsAtItsBeginningWhateverCameBefore) {
    startGame(1);
    run(20.0);
    music.StopMusicForPostGame();
    music.StartAmbientTrack();
    // The menu has chosen, and a top-up comes before the game starts.
    music.SetFullMixMode(true);
    pass();
    const std::string verse(audio.cue());
    music.StartLoopTrack();

    // With the list cleared, index 0 becomes the cue queued last and index 1 the one that follows
    // it.
    cues.clear();
    run(1.0);
    EXPECT_EQ(music.GetLevelIntensityFromMusic(), 0.0);
    run(25.0);
    EXPECT_EQ(cues.at(1).name, verse);
}

TEST_F(MusicSequencerTest, ARunDryQueueIsRefilledAndTheLevelStateFollowsAtOnce) {
    quotaTime = 0.0;
    startGame(1);
    run(1.0);
    // Only the host runs here, without the manager, so the queue is not topped up and empties.
    audio.host.run(20.0);
    pass();
    EXPECT_EQ(audio.cue(), "Track5_3_PreChorus");
    EXPECT_EQ(constants.LevelState, LevelStateBuild);
}

TEST_F(MusicSequencerTest, ThereIsNoSetPastTheLastLevel) {
    startGame(Constants::NumGameLevels + 1);
    run(10.0);
    EXPECT_THAT(cueNames(), ElementsAre("GameCompleteNote"));
}

TEST(AudioTrackDefinitionsTest, EveryNameHasOneLength) {
    std::map<std::string_view, double> lengths;
    const auto note = [&lengths](const auto& sets) {
        for (const auto& set : sets) {
            for (const CueList& section : set) {
                for (const Cue& cue : section.All()) {
                    // emplace keeps the length first stored under a name and returns it, so a
                    // later cue of that name is compared with the first.
                    EXPECT_EQ(lengths.emplace(cue.name, cue.length).first->second, cue.length);
                }
            }
        }
    };
    note(MusicSets);
    note(FullMixSets);
    EXPECT_EQ(lengths.size(), 71);
}

}  // namespace
}  // namespace lumenfold
