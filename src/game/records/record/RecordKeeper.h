#pragma once

#include <optional>
#include <string_view>

#include "game/LeaderboardRecord.h"
#include "library/online/services/SaveLoad.h"

namespace lumenfold {

struct Constants;
class Log;

/// Loads and saves `Constants::Leaderboards`. A file that doesn't load may still be all that is
/// left of a player's scores, so it is set aside and never overwritten.
class RecordKeeper {
public:
    static constexpr std::string_view mFileName = "lumenfolddata";

    RecordKeeper(const host::Core& core, Constants& constants);

    /// Does nothing once the record has rows. Without a file that loads, the defaults apply.
    void LoadHighScores();
    void SetDefaultLeaders();
    /// Takes the highest completed level into the record and writes it. A failure is logged, and
    /// the next save tries again.
    bool SaveLeaders();

private:
    std::optional<LeaderboardRecord> ReadFile();
    /// Whether the file's path is free to be written.
    bool ClearDamagedFile();

    const Log& mLog;
    Constants& mConstants;
    CVCommon::SaveLoad mSaveLoad;
    bool mIsDamagedFileInTheWay = false;
};

}  // namespace lumenfold
