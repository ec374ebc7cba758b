/*
 * Hands one saved record to both the ranking and the showcase; mRecord is declared first, so it is
 * constructed before them.
 */
#include "game/records/Leaderboard.h"

#include "host/core/Core.h"

namespace lumenfold {

Leaderboard::Leaderboard(const Dependencies& uses)
    : mRecord(uses.core, uses.constants),
      mRanking(uses.constants, mRecord, uses.gameService),
      mShowcase({.screen = uses.screen,
                 .log = uses.core.log,
                 .record = mRecord,
                 .gameService = uses.gameService}) {}

}  // namespace lumenfold
