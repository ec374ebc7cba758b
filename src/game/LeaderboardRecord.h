#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumenfold {

struct LeaderboardRow {
    static constexpr std::size_t kNumInitials = 3;

    std::string initials;
    /// Decimal digits, as they are shown and saved.
    std::string score;

    /// The score as a number; absent for a text that is not digits, or too many of them.
    std::optional<std::int64_t> Points() const;

    bool operator==(const LeaderboardRow&) const = default;
};

/// All that the game saves: the best full-mix scores and how far the player has come.
struct LeaderboardRecord {
    static constexpr int kNumRows = 10;

    /// Best first. Empty until the record is loaded, and ten from then on.
    std::vector<LeaderboardRow> rows;
    /// The highest completed level, as of the last load or save; 0 when there is none.
    int maxLevel = 0;
    /// The header of the save file, absent until the record has been saved.
    std::optional<int> numSaves;
    std::optional<std::int64_t> saveTime;

    /// The row of a rank, which counts from 1.
    LeaderboardRow& Row(int rank) { return rows.at(rank - 1); }
    const LeaderboardRow& Row(int rank) const { return rows.at(rank - 1); }

    bool operator==(const LeaderboardRecord&) const = default;
};

}  // namespace lumenfold
