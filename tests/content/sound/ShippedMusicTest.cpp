/*
 * Checks the shipped music against the track definitions that the game plays from. allCues gathers
 * each cue by name and allJoins the pairs that can follow each other, and the tests decode those
 * files to compare length, headroom, joins and loudness. One test instead plays the choruses
 * through the game's queue, to read the level that the visuals get. Sections and cues are numbered
 * from one in LevelSection and At, but the sets themselves are indexed from zero.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "builder/sound/Mastering.h"
#include "content/sound/Listening.h"
#include "game/music/AudioTrackDefinitions.h"
#include "support/TestCore.h"
#include "support/audio/TestSound.h"

namespace lumenfold::content {
namespace {

using namespace AudioTrackDefinitions;

test::Samples decodeCue(const Cue& cue) {
    return decode(Path(test::distFolder()) / cue.Path());
}

std::map<std::string_view, Cue> allCues() {
    std::map<std::string_view, Cue> cues{{IntroTrack.name, IntroTrack},
                                         {GameCompleteTrack.name, GameCompleteTrack}};
    const auto add = [&](std::span<const CueList> sections) {
        for (const CueList& section : sections) {
            for (const Cue& cue : section.All()) {
                // emplace keeps the first cue of a name, so one that appears in several sets is
                // decoded and counted once.
                cues.emplace(cue.name, cue);
            }
        }
    };
    std::ranges::for_each(MusicSets, add);
    std::ranges::for_each(FullMixSets, add);
    return cues;
}

using Joins = std::set<std::pair<std::string_view, std::string_view>>;

/// Every pair of cues that the sequencer can queue one after the other.
Joins allJoins() {
    // The intro can follow itself.
    Joins joins{{IntroTrack.name, IntroTrack.name}};
    for (int level = 1; level <= kNumSets; ++level) {
        const auto first = [&](int section) { return LevelSection(level, section).At(1).name; };
        const auto loops = LevelSection(level, kVerseLoop).All();
        // The verse start may lead straight to the pre-chorus, without any verse loop between.
        joins.insert({{first(kVerseStart), first(kVerseLoop)},
                      {first(kVerseStart), first(kPreChorus)},
                      {first(kPreChorus), first(kChorus)}});
        for (const Cue& loop : loops) {
            joins.emplace(loop.name, first(kPreChorus));
            // Loops are dealt in any order, so every one is paired with every one, itself
            // included: three loops would give nine joins.
            for (const Cue& next : loops) {
                joins.emplace(loop.name, next.name);
            }
        }
        // The last level has no next verse and leads into the music of the completed game.
        const Cue& next =
            level < kNumSets ? LevelSection(level + 1, kVerseStart).At(1) : GameCompleteTrack;
        joins.emplace(first(kChorus), next.name);
    }
    for (const FullMixSet& track : FullMixSets) {
        // Empty only before the track's first cue, which has none before it. It carries over from
        // section to section, so the joins between sections are included, and it ends as the
        // track's last cue.
        std::string_view last;
        for (const CueList& section : track) {
            for (const Cue& cue : section.All()) {
                if (!last.empty()) {
                    joins.emplace(last, cue.name);
                }
                last = cue.name;
            }
        }
        // Any track can come next, also the same one again.
        for (const FullMixSet& next : FullMixSets) {
            joins.emplace(last, next.front().At(1).name);
        }
    }
    return joins;
}

TEST(ShippedMusic, EverySectionHasItsLengthAndLeavesHeadroom) {
    const auto cues = allCues();
    // Pins the number of distinct names, so a cue that is added, dropped or renamed to an existing
    // name is noticed here.
    EXPECT_EQ(cues.size(), 73U);
    for (const auto& [name, cue] : cues) {
        const test::Samples sound = decodeCue(cue);
        EXPECT_NEAR(host::toSeconds(std::ssize(sound)), cue.length, 0.01) << name;
        EXPECT_LT(truePeak(sound), -1.0) << name;
    }
}

TEST(ShippedMusic, NoJoinThatTheSequencerCanChooseHasAClickOrAGap) {
    // A section's first and last moments are all that a join needs.
    std::map<std::string_view, test::Samples> edges;
    for (const auto& [name, cue] : allCues()) {
        test::Samples sound = decodeCue(cue);
        const auto moment = host::toFrames(0.1);
        // Leaves 0.1 s from each end in one buffer: the front serves when the cue comes second in
        // a join, the back when it comes first. The cue must be longer than 0.2 s.
        sound.erase(sound.begin() + moment, sound.end() - moment);
        // A copy, because erase keeps the memory of the whole cue, and the edges of all cues are
        // held at once.
        edges[name] = test::Samples(sound);
    }
    for (const auto& [before, after] : allJoins()) {
        SCOPED_TRACE(fmt::format("{} into {}", before, after));
        expectCleanJoin(edges.at(before), edges.at(after));
    }
}

TEST(ShippedMusic, ChorusesAreEquallyLoudAndVersesQuieter) {
    std::vector<double> choruses;
    for (const FullMixSet& track : FullMixSets) {
        for (const int section : {kChorus, kSuperChorus}) {
            for (const Cue& cue : track[section - 1].All()) {
                choruses.push_back(measureLoudness(decodeCue(cue)));
            }
        }
    }
    // The verses below are measured against this same `quietest`, so the full mixes have to come
    // first.
    const auto [quietest, loudest] = std::ranges::minmax(choruses);
    EXPECT_GT(quietest, -16.0);
    EXPECT_LT(loudest, -13.0);
    EXPECT_LT(loudest - quietest, 2.0);

    for (const MusicSet& set : MusicSets) {
        for (const int section : {kVerseStart, kVerseLoop}) {
            for (const Cue& cue : set[section - 1].All()) {
                EXPECT_LT(measureLoudness(decodeCue(cue)), quietest - 1.0) << cue.name;
            }
        }
    }
}

// The glows and the looks are tuned to the overall level that a loud chorus gives.
TEST(ShippedMusic, AChorusReadsAboutFivePercentAsTheOverallLevel) {
    for (const MusicSet& set : MusicSets) {
        const Cue& chorus = set[kChorus - 1].At(1);
        SCOPED_TRACE(chorus.name);
        // A new rig for each chorus, so nothing of the one before is left in the queue or the
        // spectrum.
        test::TestSound rig(host::kMaxBlockFrames, {.root = test::distFolder()});
        rig.events.init();
        rig.queue.add(chorus.Path(), chorus.length);

        double sum = 0.0;
        int passes = 0;
        // Stops 0.1 s early, so that silence after the end of the cue does not lower the average.
        for (double time = 0.0; time < chorus.length - 0.1; time += 1.0 / 30.0) {
            rig.run(1.0 / 30.0);
            double level = 0.0;
            // A span of one value asks for a single band.
            ASSERT_TRUE(rig.events.getSpectrum({&level, 1}));
            sum += level;
            ++passes;
        }
        EXPECT_NEAR(sum / passes, 0.05, 0.01);
    }
}

TEST(ShippedMusic, EveryPreChorusEndsLouderAndBrighterThanItBegins) {
    for (int set = 1; set <= kNumSets; ++set) {
        const Cue& cue = LevelSection(set, kPreChorus).At(1);
        const test::Samples sound = decodeCue(cue);
        // Only the first and last quarters are compared, so the middle may rise and fall freely.
        // Both are views into `sound`, which has to outlive them.
        const Sound beginning = Sound(sound).first(sound.size() / 4);
        const Sound end = Sound(sound).last(sound.size() / 4);
        EXPECT_GT(measureLoudness(end), measureLoudness(beginning) + 2.0) << cue.name;
        EXPECT_GT(brightness(end), brightness(beginning) + 3.0) << cue.name;
    }
}

}  // namespace
}  // namespace lumenfold::content
