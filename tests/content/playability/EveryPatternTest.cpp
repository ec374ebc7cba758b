#include <set>

#include "game/play/patterns/PatternCatalog.h"
#include "playtest/players/AutoPlayer.h"
#include "support/playtest/Playtest.h"

namespace lumenfold {
namespace {

using playtest::AutoPlayer;
using playtest::Skill;

/// No pattern takes longer, unless it waits for a player who is stuck.
constexpr int kMostPasses = 15 * 30;

/// The game at one level, held in its verse and fed with one pattern after the other. Each finds
/// the beam where the one before left it.
class EveryPattern : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(mPlaytest.startLevel(GetParam()));
        mPlaytest.game().constants.ThrowUnlocked = GetParam() >= Constants::ThrowTutorialLevel;
    }

    /// Plays each of the level's patterns at the music's `intensity`, where it can come up so.
    void expectAllPerfect(const Skill& skill, double intensity) {
        AutoPlayer player(skill);
        const double speed = GameSpeed::ForLevel(GetParam(), intensity).mPatternSpeed;
        std::set<std::string_view> played;
        for (const PatternUse& use : ListPatternUses()) {
            if (use.level != GetParam() || use.section == PatternSection::FullMix ||
                speed > use.fastest.mPatternSpeed || !played.insert(use.stem).second) {
                continue;
            }
            // From no point note needing both cursors to as many as the game ever deals.
            using Touches = std::vector<std::optional<int>>;
            for (const auto touches : IsPointType(use.type) ? Touches{1, 3, 6} : Touches(1)) {
                start({.stem = use.stem, .madeLong = use.madeLong, .touches = touches}, intensity);
                EXPECT_TRUE(playsPerfect(player)) << use.stem << " at speed " << speed;
            }
        }
        EXPECT_FALSE(played.empty());
    }

private:
    void start(const PatternPick& pick, double intensity) {
        Play& play = mPlaytest.game().play;
        play.score.SetNumBitsToBuildState();
        play.patterns.PrimeForNewLevel();
        play.patterns.SetPatternType(pick.touches ? PatternTypePointVert : PatternTypeStandard);
        play.patterns.CleanPattern();
        play.patterns.SetGameSpeed(intensity);
        play.patterns.StartPattern(pick);
    }

    bool playsPerfect(AutoPlayer& player) {
        const PatternManager& patterns = mPlaytest.game().play.patterns;
        for (int pass = 0; pass < kMostPasses && patterns.NumPatternsAttempted() == 0; ++pass) {
            player.act(mPlaytest.session());
            mPlaytest.session().runPass();
        }
        return patterns.NumPatternsPerfect() == 1;
    }

    test::Playtest mPlaytest;
};

TEST_P(EveryPattern, CanBePlayedPerfectAtItsSlowestAndFastest) {
    expectAllPerfect({}, 0.0);
    expectAllPerfect({}, 1.0);
}

// Prompt play pulls the notes forward and is over before some scratches have come.
TEST_P(EveryPattern, HasACleanWayForLatePlay) {
    const auto late = [](double intensity) {
        return Skill{.hesitation = 2.0 / GameSpeed::ForLevel(GetParam(), intensity).mPatternSpeed};
    };
    expectAllPerfect(late(0.0), 0.0);
    expectAllPerfect(late(1.0), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Level, EveryPattern, testing::Range(1, Constants::NumGameLevels + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lumenfold
