/*
 * Checks the way from the first pass into a game, on several systems, and every change between
 * game states. A Playtest is a whole session, and the tests steer it by scripts and read its
 * state, its log and its sounds. One test builds the session itself, to act before start-up is
 * finished. The last test compares complete traces, which rests on the seed and the script
 * deciding everything in a run.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/audio/EventSystem.h"
#include "playtest/Names.h"
#include "support/playtest/Playtest.h"

namespace lumenfold {
namespace {

using testing::IsEmpty;

/// The distribution as it is laid out for another system.
struct ForeignRoot : test::TempFolder {
    // Links to the Linux content stand in for the other system's folders. For "OSX", the link
    // OSX/Munged leads to Linux/Munged; with an empty name, both folders lie at the root beside
    // Data. Nothing is copied, so the distribution has to stay in place while the links are used.
    explicit ForeignRoot(const std::string& platformFolder) {
        const std::filesystem::path dist = test::distFolder();
        const std::filesystem::path root = path();
        std::filesystem::create_directories(root / platformFolder);
        std::filesystem::create_symlink(dist / "Data", root / "Data");
        for (const char* folder : {"Munged", "Audio"}) {
            std::filesystem::create_symlink(dist / "Linux" / folder,
                                            root / platformFolder / folder);
        }
    }
};

TEST(StartUp, LeadsFromTheSplashesThroughTitleAndMenuIntoAGame) {
    test::Playtest game;
    ASSERT_TRUE(game.run("run 1"));
    EXPECT_EQ(game["GameState"], "GameStateTitle");

    // The 600 further passes show that the state does not run out by itself. A push of one stick
    // is enough to leave it.
    ASSERT_TRUE(game.run("until GameState GameStatePreIntro 8 \n run 600"));
    EXPECT_EQ(game["GameState"], "GameStatePreIntro") << "the title waits for a stick";

    ASSERT_TRUE(game.run(R"(
        stick 1 1 0
        until GameState GameStateIntro 1
        until GameState GameStateMenu 5
        choose options
        choose back
        choose play
    )"));
    EXPECT_EQ(game["GameState"], "GameStateInGame");
    EXPECT_EQ(game["LevelState"], "LevelStateStart");
    EXPECT_THAT(game.complaints(), IsEmpty());
}

TEST(StartUp, ABackPressBeforeTheModulesHaveStartedKeepsTheRecord) {
    // The folder is declared outside the blocks, so it outlives the sessions that share it. Each
    // block ends its session before the next one opens the same record.
    const test::TempFolder documents;
    {
        test::Playtest earlier({.documents = documents.path()});
        ASSERT_TRUE(earlier.run("set MaxCompletedLevel 4 \n back"));
        EXPECT_TRUE(earlier.session().isClosed());
    }
    {
        playtest::Session hasty(
            {.documents = documents.path(), .logSink = [](std::string_view) {}});
        // The press comes before finishStartUp, so it is only remembered, and the session closes
        // when start-up is done. The new size given in between also counts, as the width of 800
        // shows.
        hasty.host.pressBack();
        EXPECT_FALSE(hasty.isClosed());
        hasty.display.resize({800, 600});
        hasty.finishStartUp();
        EXPECT_TRUE(hasty.isClosed());
        EXPECT_EQ(hasty.game.constants.NativeScreenWidth, 800.0);
    }
    // A third session reads the record again. Had the hasty one saved its starting values before
    // it loaded the file, the 4 would be gone.
    EXPECT_EQ(test::Playtest({.documents = documents.path()}).game().constants.MaxCompletedLevel,
              4);
}

TEST(StartUp, EachSystemFindsItsContent) {
    // The second value is the folder that the content is expected in. An unknown brand such as
    // "Plan9" falls back to the folder of Windows.
    const std::pair<const char*, const char*> systems[] = {
        {"Android", ""}, {"iOS", ""}, {"OSX", "OSX"}, {"Windows", "Win"}, {"Plan9", "Win"}};
    for (const auto& [brand, folder] : systems) {
        SCOPED_TRACE(brand);
        // Declared before the game, and so removed after it, since the game reads its content
        // through these links.
        const ForeignRoot root(folder);
        test::Playtest game({.root = root.path(), .osBrand = brand});
        ASSERT_TRUE(game.startLevel(1));
        EXPECT_THAT(game.complaints(), IsEmpty());

        const host::Environment& environment = game.session().host.core.environment;
        // Both sides are truth values, so the ending is required on Windows and forbidden on all
        // the others. The next check works in the same way for the warning.
        EXPECT_EQ(environment.documentFolder.ends_with("/Lumenfold"),
                  environment.osBrand == "Windows");
        EXPECT_EQ(game.logged("Unrecognized OS brand 'Plan9'"), environment.osBrand == "Plan9");
    }
}

TEST(StartUp, TheEndOfAPhoneSessionPausesPlayAndItsMusic) {
    const ForeignRoot root("");
    test::Playtest game({.root = root.path(), .osBrand = "iOS"});
    ASSERT_TRUE(game.startLevel(1));
    game.session().host.core.application.onSessionEnd();

    ASSERT_TRUE(game.run("run 10"));
    EXPECT_EQ(game["mPaused"], true);
    EXPECT_TRUE(game.session().sound.events().queue().isPaused());
    // The touch is let go as well, or a stick that still counts as held could end the pause.
    EXPECT_FALSE(game.game().rules.Controls().Inputs()[0].IsTouched());
}

TEST(StartUp, AnyStateCanFollowAnyOther) {
    test::Playtest game;
    // One game goes through every ordered pair, a state followed by itself included, so what
    // earlier changes left behind is tested too. Each change has to be done within a single pass.
    for (const std::string_view from : playtest::kGameStateNames) {
        for (const std::string_view to : playtest::kGameStateNames) {
            for (const std::string_view state : {from, to}) {
                ASSERT_TRUE(game.run("set DesiredGameState " + std::string(state) + "\n run 1"));
                ASSERT_EQ(game["GameState"], state) << from << " to " << to;
            }
        }
    }
}

TEST(StartUp, SomeStepsOfAChangeDependOnWhereTheGameComesFromOrGoesTo) {
    struct Case {
        const char* from;
        const char* to;
        /// A sound heard, or a line logged, in the pass of the change.
        const char* sign;
        bool isThere;
    };
    constexpr const char* kIntroLook = "PostStateIntro: Start";
    constexpr const char* kGameOverLook = "PostState_Leaderboards: Start";
    constexpr const char* kMenuSelect = "Zelkan/SFX/MenuSelect";
    // The rows come in pairs that differ at one end only. From the title, the intro's look is not
    // started again; from the leaderboard it is. For the menu's sound, the destination decides.
    for (const Case& each : {
             Case{"GameStateTitle", "GameStatePreIntro", kIntroLook, false},
             Case{"GameStateLeaderboardShowcase", "GameStatePreIntro", kIntroLook, true},
             Case{"GameStateIntro", "GameStateMenu", kIntroLook, false},
             Case{"GameStateCredits", "GameStateMenu", kIntroLook, true},
             Case{"GameStateMenu", "GameStateInGame", kMenuSelect, false},
             Case{"GameStateMenu", "GameStateHowToPlay", kMenuSelect, true},
             Case{"GameStateInGame", "GameStatePost", kGameOverLook, true},
             Case{"GameStateComplete", "GameStatePost", kGameOverLook, false},
         }) {
        SCOPED_TRACE(testing::Message() << each.from << " to " << each.to);
        test::Playtest game;
        ASSERT_TRUE(game.run(fmt::format("set DesiredGameState {} \n run 2", each.from)));
        // Start-up and the first state may log the same lines, so only those after this point
        // count.
        const std::size_t linesBefore = game.lines.size();
        ASSERT_TRUE(game.run(fmt::format("set DesiredGameState {} \n run 1", each.to)));
        const std::vector<std::string> lines(game.lines.begin() + linesBefore, game.lines.end());
        const bool isThere = game.has("sounds", each.sign) ||
                             std::ranges::any_of(lines, [&](const std::string& line) {
                                 return line.find(each.sign) != std::string::npos;
                             });
        EXPECT_EQ(isThere, each.isThere);
    }
}

TEST(StartUp, TheSameSeedAndScriptGiveTheSameRunAlsoAsASecondGame) {
    const auto trace = [](std::uint64_t seed, bool takesPictures) {
        test::Playtest game({.seed = seed});
        const std::string shot =
            takesPictures ? "shot " + game.session().host.core.environment.documentFolder + "/a.png"
                          : "";
        EXPECT_TRUE(game.startLevel(4));
        // The random player draws on the seed, so the trace covers chance as well as the fixed
        // course of the game.
        EXPECT_TRUE(game.run("trace on \n autoplay random \n run 300 \n" + shot + "\n run 600"));
        return game.output();
    };
    const std::string first = trace(5, false);
    // This is the second game in the same process, and it takes a picture halfway. Neither state
    // left by the first game nor the capture may change the trace. EXPECT_TRUE keeps a failure
    // from printing both traces in full.
    EXPECT_TRUE(trace(5, true) == first);
    // Another seed must give another trace, or the equality above would prove nothing.
    EXPECT_FALSE(trace(6, false) == first);
}

}  // namespace
}  // namespace lumenfold
