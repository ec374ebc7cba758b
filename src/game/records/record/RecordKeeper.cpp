/*
 * Brings the saved record into the shared constants when it is first needed, and writes it back. A
 * file that can't be read raises a flag and is moved aside at once if possible, while play goes on
 * with the default rows. Each save tries the move again while the flag is up, and writes nothing
 * until it succeeds.
 */
#include "game/records/record/RecordKeeper.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/Constants.h"
#include "game/records/record/RecordTable.h"
#include "host/core/Core.h"

namespace lumenfold {

RecordKeeper::RecordKeeper(const host::Core& core, Constants& constants)
    : mLog(core.log), mConstants(constants), mSaveLoad(core) {}

void RecordKeeper::LoadHighScores() {
    // Rows in memory may hold a new score that isn't saved yet, and a second load would drop it.
    if (!mConstants.Leaderboards.rows.empty()) {
        return;
    }
    const std::optional<LeaderboardRecord> saved = ReadFile();
    if (saved) {
        mConstants.Leaderboards = *saved;
    } else {
        SetDefaultLeaders();
    }
    mConstants.MaxCompletedLevel = mConstants.Leaderboards.maxLevel;
    // A damaged file counts as a first play too, since ReadFile returns nothing for it.
    mConstants.FirstTimePlay = !saved;
}

void RecordKeeper::SetDefaultLeaders() {
    mConstants.Leaderboards = {};
    mConstants.Leaderboards.rows = {
        {"zvk", "5000000"}, {"qex", "4000000"}, {"jyl", "3000000"}, {"kud", "2500000"},
        {"wox", "2000000"}, {"x!j", "1500000"}, {"hyq", "1000000"}, {"lix", "800000"},
        {"cuv", "600000"},  {"ezu", "400000"},
    };
}

bool RecordKeeper::SaveLeaders() {
    // A record that was never loaded must not take the place of the saved one.
    LoadHighScores();
    LeaderboardRecord& record = mConstants.Leaderboards;
    // The saved level never falls: a record of 7 stays at 7 when the constants say 3.
    record.maxLevel = std::max(record.maxLevel, mConstants.MaxCompletedLevel);

    const Value table = ToTable(record);
    // The order matters, as writing first would overwrite the damaged file.
    if (!ClearDamagedFile() || !mSaveLoad.saveTable(table, mFileName, /*withHeader=*/true)) {
        return false;
    }
    // The record takes over the header of this save, so that the next table starts from it.
    ReadSaveHeader(table, record);
    return true;
}

std::optional<LeaderboardRecord> RecordKeeper::ReadFile() {
    if (!mSaveLoad.hasFile(mFileName)) {
        return std::nullopt;
    }
    const Result<Value> table = mSaveLoad.loadTable(mFileName);
    // A file that can't be loaded and a table with bad rows end in the same failure, and so share
    // the handling below.
    const Result<LeaderboardRecord> record = table ? RecordFromTable(*table) : table.failure();
    if (record) {
        return *record;
    }
    mLog.Trace(TT_Error, fmt::format("Couldn't load {}: {}", mSaveLoad.getSaveFilename(mFileName),
                                     record.reason()));
    mIsDamagedFileInTheWay = true;
    ClearDamagedFile();
    return std::nullopt;
}

bool RecordKeeper::ClearDamagedFile() {
    // If the file has gone in the meantime there is nothing to move, and the flag is simply
    // lowered.
    if (mIsDamagedFileInTheWay && mSaveLoad.hasFile(mFileName)) {
        const Result<std::string> aside = mSaveLoad.setAside(mFileName);
        if (!aside) {
            mLog.Trace(TT_Error, fmt::format("Not saving until {} can be moved aside: {}",
                                             mSaveLoad.getSaveFilename(mFileName), aside.reason()));
            return false;
        }
        mLog.write("The damaged record is kept as " + *aside);
    }
    mIsDamagedFileInTheWay = false;
    return true;
}

}  // namespace lumenfold
