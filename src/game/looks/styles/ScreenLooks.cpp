/*
 * Describes the looks of three screens as constant tables and hands each to the base class through
 * a constructor. Each table has a start phase and names no build or bonus, and the classes add no
 * behaviour, so a change to a screen is a change to its table. The phases are linked by address,
 * which is why they are constants at namespace scope that last as long as the program.
 */
#include "game/looks/styles/ScreenLooks.h"

namespace lumenfold {
namespace {

constexpr PhaseStyle kIntroStart{
    .palette = {.Color1 = {1.0, 0.5, 0.1},
                .Color2 = {0.8, 0.3, 0.0},
                .Color3 = {0.0, 0.05, 0.3},
                .SpecialColor = Color{0.8, 0.3, 0.0}},
    .grid =
        GridStyle{
            .color = {0.1, 0.1, 0.1}, .pointWidth = 2.0, .springK = 1.0, .springDampen = 0.02},
};

constexpr LookStyle kIntro{
    .name = "PostStateIntro",
    .start = &kIntroStart,
    .badEffectColor = std::nullopt,
};

constexpr PhaseStyle kGameOverStart{
    .palette = {.Color1 = {0.75, 0.34, 0.9},
                .Color2 = {0.1, 0.0, 0.28},
                .Color3 = {0.75, 0.34, 0.9}},
    .chargeField = ChargeFieldStyle{.color = {0.1, 0.1, 0.1},
                                    .restoreScalar = 3.0,
                                    .smallestWidth = 0.0,
                                    .largestWidth = 4.0,
                                    .activatedDistance = 60.0},
};

constexpr LookStyle kGameOver{
    .name = "PostStateGameOver",
    .start = &kGameOverStart,
    .badEffectColor = std::nullopt,
    .installsUpdate = false,
};

constexpr GoodHitStyle kPlainGoodHit{.recipe = SpawnBubbleChamber};

// The charge field is switched off here, though its widths and distance are filled in.
constexpr PhaseStyle kLeaderboardsStart{
    .palette = {.Color1 = {0.3, 0.25, 0.7}, .Color2 = {0.8, 0.3, 0.05}, .Color3 = {0.0, 0.34, 0.2}},
    .chargeField = ChargeFieldStyle{.isOn = false,
                                    .color = {0.1, 0.2, 0.1},
                                    .restoreScalar = 3.0,
                                    .smallestWidth = 0.0,
                                    .largestWidth = 5.0,
                                    .activatedDistance = 120.0},
    .goodHit = &kPlainGoodHit,
};

constexpr LookStyle kLeaderboards{
    .name = "PostState_Leaderboards",
    .start = &kLeaderboardsStart,
    .badEffectColor = std::nullopt,
};

}  // namespace

PostStateLow_Intro::PostStateLow_Intro(LookStage& stage) : Look(stage, kIntro) {}

PostStateLow_GameOver::PostStateLow_GameOver(LookStage& stage) : Look(stage, kGameOver) {}

PostStateLow_Leaderboards::PostStateLow_Leaderboards(LookStage& stage)
    : Look(stage, kLeaderboards) {}

}  // namespace lumenfold
