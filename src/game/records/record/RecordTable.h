#pragma once

#include "base/Result.h"
#include "base/Value.h"
#include "game/LeaderboardRecord.h"

namespace lumenfold {

/// The record as it is saved: each score row under its rank as [initials, score text], the highest
/// completed level under `MaxLevelIndex` as [level, 0], and the save header.
Value ToTable(const LeaderboardRecord& record);

/// Fails unless all ten rows hold three of the font's characters and a score in digits. Anything
/// else that is missing or malformed counts as never saved.
Result<LeaderboardRecord> RecordFromTable(const Value& table);

/// Takes over the header that a load or a save has left in the table.
void ReadSaveHeader(const Value& table, LeaderboardRecord& record);

}  // namespace lumenfold
