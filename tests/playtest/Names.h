#pragma once

#include <array>
#include <string_view>

namespace lumenfold::playtest {

/// In the order of `GameStateId`.
inline constexpr std::array<std::string_view, 12> kGameStateNames{
    "GameStateTitle",   "GameStatePreIntro",         "GameStateIntro",
    "GameStateMenu",    "GameStateInGame",           "GameStateComplete",
    "GameStatePost",    "GameStateLeaderboardEntry", "GameStateLeaderboardShowcase",
    "GameStateCredits", "GameStateHowToPlay",        "GameStatePerformanceTest",
};

/// In the order of `LevelStateId`.
inline constexpr std::array<std::string_view, 4> kLevelStateNames{
    "LevelStateStart",
    "LevelStateBuild",
    "LevelStateBonus",
    "LevelStateHealth",
};

}  // namespace lumenfold::playtest
