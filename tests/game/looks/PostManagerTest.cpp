/*
 * Calls the entry points that choose a look and tells from the log, or from what a look leaves in
 * the scene, which one was set. A level number picks its style from a fixed order, while other
 * screens have looks of their own that a named override can replace. In full mix a random draw
 * takes the place of the level number, and until it is made no look is set.
 */
#include "game/looks/PostManager.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "support/looks/TestLooks.h"

namespace lumenfold::test {
namespace {

using testing::ElementsAre;

struct PostManagerTest : testing::Test, TestLooks {
    /// What an entry point writes to the log, which names the look and phase that it sets up.
    std::vector<std::string> logOf(void (PostManager::*entryPoint)()) {
        // Older lines go first and loading lines afterwards, so that the exact comparisons see
        // only what this call says about its look.
        lines.clear();
        (manager.*entryPoint)();
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("loading"); });
        return lines;
    }
};

TEST_F(PostManagerTest, EachLevelWearsItsStyle) {
    constants.CurrentGameLevel = 0;
    // The position is the level and the number its style: the third level wears style 5. The
    // counter is raised before use and so runs from 1 to 10.
    for (const int style : {1, 2, 5, 7, 8, 6, 4, 3, 9, 10}) {
        const std::string level = std::to_string(++constants.CurrentGameLevel);
        const std::string name = "PostState_Level" + std::to_string(style);
        EXPECT_THAT(logOf(&PostManager::SetLevelStateStart),
                    ElementsAre("CurrentGameLevel: " + level, name + ": Start"));
        EXPECT_THAT(logOf(&PostManager::SetLevelStateBuild), ElementsAre(name + ": Build"));
        EXPECT_THAT(logOf(&PostManager::SetLevelStateBonus), ElementsAre(name + ": Bonus"));
    }
}

TEST_F(PostManagerTest, TheScreensShareTwoLooksUnlessOverridden) {
    EXPECT_EQ(logOf(&PostManager::SetStateIntro).back(), "PostStateIntro: Start");
    for (const auto entryPoint : {&PostManager::SetStateGameOver, &PostManager::SetStateCredits,
                                  &PostManager::SetStateLeaderboardShowcase}) {
        EXPECT_EQ(logOf(entryPoint).back(), "PostState_Leaderboards: Start");
    }
    EXPECT_TRUE(post.HasUpdateCallback());

    constants.OverrideVisualStyle = "gameover";
    EXPECT_EQ(logOf(&PostManager::SetStateIntro).back(), "PostStateGameOver: Start");
    // The look before had a callback, so this shows that the next one does not inherit it.
    EXPECT_FALSE(post.HasUpdateCallback());
}

TEST_F(PostManagerTest, WhereThereIsNothingToChooseTheLookStays) {
    show("level4");
    const Color yellow = constants.BGColor;

    // Levels 1 to 10 have looks; these numbers lie outside on both sides.
    for (const int level : {-1, 0, 11}) {
        constants.CurrentGameLevel = level;
        manager.SetLevelStateStart();
        manager.SetLevelStateBonus();
    }
    constants.CurrentGameLevel = 1;
    constants.FullMixMode = true;
    manager.SetLevelStateStart();  // Nothing has been drawn yet.
    show("level11");
    show("intro", LookPhase::Build);

    EXPECT_EQ(constants.BGColor, yellow);
    EXPECT_TRUE(scene.audioRing.IsEnabled());
    EXPECT_TRUE(post.HasUpdateCallback());
}

TEST_F(PostManagerTest, FullMixAvoidsItsLastFourLooksAndTheFirstLevels) {
    constants.FullMixMode = true;
    std::vector<std::string> shown;
    bool cameBackOnTheFifth = false;
    for (int track = 0; track < 100; ++track) {
        manager.RandomizeFullMixIndex();
        const std::string look = logOf(&PostManager::SetLevelStateBuild).at(0);
        // A look that is not found gives the size plus one and is skipped below. After A, B, C, D,
        // E, another A is found at distance 4, which makes it 5 draws ago.
        const auto drawsAgo = std::find(shown.rbegin(), shown.rend(), look) - shown.rbegin() + 1;
        if (drawsAgo <= std::ssize(shown)) {
            EXPECT_GT(drawsAgo, 4);
            cameBackOnTheFifth |= drawsAgo == 5;
        }
        shown.push_back(look);
    }
    const std::set<std::string> different(shown.begin(), shown.end());
    EXPECT_EQ(different.size(), 9U);
    EXPECT_FALSE(different.contains("PostState_Level1: Build"));
    // A return on the fifth draw proves that no more than four looks are held back.
    EXPECT_TRUE(cameBackOnTheFifth);
}

}  // namespace
}  // namespace lumenfold::test
