/*
 * Translates the record to and from the table that is saved. Reading is strict about the score
 * rows, where one bad row fails the whole table, and lenient about the level and the header, which
 * fall back to 0 or to no value.
 */
#include "game/records/record/RecordTable.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "game/Constants.h"
#include "game/scene/ZelFont.h"
#include "library/online/services/SaveLoad.h"

namespace lumenfold {
namespace {

using CVCommon::SaveLoad;

/// Up to here a saved number holds every whole number.
constexpr double kMaxExactNumber = 0x1p53;

bool IsSound(const LeaderboardRow& row) {
    return row.initials.size() == LeaderboardRow::kNumInitials &&
           std::ranges::all_of(row.initials, ZelFont::HasGlyph) && row.Points();
}

}  // namespace

Value ToTable(const LeaderboardRecord& record) {
    Value table = Value::newTable();
    for (const LeaderboardRow& row : record.rows) {
        // Rows are appended while the table is still empty, so they get the keys from 1 up that
        // RecordFromTable reads as ranks.
        table.append(Value::list({row.initials, row.score}));
    }
    table.set(Constants::MaxLevelIndex, Value::list({record.maxLevel, 0}));
    if (record.numSaves) {
        table.set(SaveLoad::kNumSavesField, *record.numSaves);
    }
    if (record.saveTime) {
        table.set(SaveLoad::kSaveTimeField, *record.saveTime);
    }
    return table;
}

Result<LeaderboardRecord> RecordFromTable(const Value& table) {
    LeaderboardRecord record;
    for (int rank = 1; rank <= LeaderboardRecord::kNumRows; ++rank) {
        // A missing or non-text cell becomes empty text, which IsSound then turns down.
        record.rows.push_back({table[rank][1].textOr(""), table[rank][2].textOr("")});
        if (!IsSound(record.rows.back())) {
            return Failure{fmt::format("row {} is not three initials and a score", rank)};
        }
    }
    record.maxLevel = table[Constants::MaxLevelIndex][1].integerOr(0);
    ReadSaveHeader(table, record);
    return record;
}

void ReadSaveHeader(const Value& table, LeaderboardRecord& record) {
    record.numSaves = table[SaveLoad::kNumSavesField].integer();
    const std::optional<double> time = table[SaveLoad::kSaveTimeField].number();
    // Casting a double that is out of the integer's range is undefined, so the bound comes first.
    // It also keeps out infinity and NaN, for which the comparison is false.
    if (time && std::abs(*time) <= kMaxExactNumber) {
        record.saveTime = static_cast<std::int64_t>(*time);
    }
}

}  // namespace lumenfold
