/*
 * Saves, loads and damages the record of scores on a real file system. A Session stands for one
 * run of the game and loads the record as it is built, so a second Session shows what a restart
 * would find. Work that has to be killed, limited or stripped of its privileges runs in a forked
 * process, which leaves the test's own process unchanged and answers through its exit status. The
 * fixture holds the paths and takes away or gives back the right to write.
 */
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/Constants.h"
#include "game/records/record/RecordKeeper.h"
#include "game/records/record/RecordTable.h"
#include "game/records/record/ScoreRanking.h"
#include "support/TestCore.h"

namespace lumenfold {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// One run of the game, as far as its record goes.
struct Session {
    explicit Session(const host::Core& core) : keeper(core, constants) { keeper.LoadHighScores(); }

    // Members are built in this order: the keeper needs the constants, and the ranking needs both.
    Constants constants;
    LeaderboardRecord& record = constants.Leaderboards;
    RecordKeeper keeper;
    ScoreRanking ranking{constants, keeper, nullptr};
};

/// Runs `work` in a process of its own, whose exit status tells whether it returned true.
pid_t Spawn(const std::function<bool()>& work) {
    // The child works on a copy of the memory, so an expectation that fails there would go
    // unnoticed; only the exit status gets back. It leaves by _exit, which skips exit handlers and
    // destructors that belong to the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(work() ? 0 : 1);
    }
    return child;
}

bool Succeeds(pid_t child) {
    int status = 0;
    // A failed fork gives -1, for which waitpid would wait for any child, so that is ruled out
    // first. A status of 0 means a normal exit with code 0; death by a signal gives another value.
    return child > 0 && ::waitpid(child, &status, 0) == child && status == 0;
}

/// The user without any privileges.
constexpr uid_t kNobody = 65534;

/// Permissions don't bind root, so the process becomes a user without any.
bool DropPrivileges() {
    return ::geteuid() != 0 || ::seteuid(kNobody) == 0;
}

class RecordTest : public testing::Test, protected test::TestCore {
protected:
    // This runs before the base class is destroyed, so the folder can be cleared even after a test
    // that made it read-only.
    ~RecordTest() override { SetFolderWritable(true); }

    /// Leaves a file that differs from the defaults.
    LeaderboardRecord SaveProgress() const {
        Session game(core);
        game.constants.MaxCompletedLevel = 4;
        game.record.Row(1) = {"me_", "7000000"};
        EXPECT_TRUE(game.keeper.SaveLeaders());
        return game.record;
    }

    void SetFolderWritable(bool writable) const {
        // Another user must be able to pass through the parent folder to reach the saves. With
        // 0555 the files can still be listed and read, but none can be created, renamed or
        // removed.
        fs::permissions(documents.path(), fs::perms{0755});
        fs::permissions(mFolder, writable ? fs::perms::all : fs::perms{0555});
    }

    CVCommon::SaveLoad mSaves{core};
    const std::string mPath = mSaves.getSaveFilename("lumenfolddata");
    const fs::path mFolder = fs::path(mPath).parent_path();
};

TEST_F(RecordTest, TheFirstStartHasTheDefaultsAndALaterOneWhatWasSaved) {
    const Session first(core);
    EXPECT_TRUE(first.constants.FirstTimePlay);
    EXPECT_EQ(first.record.Row(10), (LeaderboardRow{"ezu", "400000"}));
    // Loading alone writes nothing.
    EXPECT_TRUE(fs::is_empty(mFolder));

    const LeaderboardRecord saved = SaveProgress();
    Session later(core);
    EXPECT_FALSE(later.constants.FirstTimePlay);
    EXPECT_EQ(later.record, saved);
    EXPECT_EQ(later.constants.MaxCompletedLevel, 4);

    later.constants.MaxCompletedLevel = 2;
    later.keeper.SaveLeaders();
    const Value file = *mSaves.loadTable("lumenfolddata");
    // Entry 11 follows the ten rows. It still holds level 4 although 2 was saved last, so a save
    // does not lower the level reached.
    EXPECT_TRUE(deepEqual(file[11], Value::list({4, 0})));
    EXPECT_EQ(file["__nNumSaves"], Value(2));

    // A record without this entry is still valid: the rows load, the level falls back to 0, and
    // nothing is logged.
    file.set(11, {});
    ASSERT_TRUE(mSaves.saveTable(file, "lumenfolddata"));
    EXPECT_EQ(Session(core).record.rows, saved.rows);
    EXPECT_EQ(Session(core).constants.MaxCompletedLevel, 0);
    EXPECT_THAT(complaints(), ElementsAre());
}

TEST_F(RecordTest, AFullMixScoreTakesTheFirstRowThatItBeats) {
    struct Case {
        bool isFullMix;
        double score;
        std::optional<int> rank;
    };
    // Fractions are dropped before the comparison, and a tie does not count: 400001 beats the last
    // default of 400000, but 400000.9 becomes 400000 and gets no row. The last case would rank
    // high but was not played in full mix.
    for (const Case& c :
         {Case{true, 12000000.9, 1}, Case{true, 3000000.0, 4}, Case{true, 400001.0, 10},
          Case{true, 400000.9, {}}, Case{false, 9e6, {}}}) {
        SCOPED_TRACE(c.score);
        fs::remove(mPath);
        Session game(core);
        std::vector<LeaderboardRow> expected = game.record.rows;
        const auto whole = static_cast<std::int64_t>(c.score);
        if (c.rank) {
            expected.insert(expected.begin() + *c.rank - 1, {"xxx", std::to_string(whole)});
            expected.pop_back();
        }
        game.constants.FullMixMode = c.isFullMix;
        // A leftover rank, which has to be overwritten even where the new score gets none.
        game.constants.LeaderboardIndex = 7;
        game.ranking.DetermineScoreRank(c.score);

        EXPECT_EQ(game.constants.LeaderboardIndex, c.rank);
        EXPECT_EQ(game.constants.PreviousGameScore, c.isFullMix ? whole : 0);
        EXPECT_EQ(Session(core).record.rows, expected);
        EXPECT_EQ(Session(core).record.numSaves, 1);
    }
}

TEST_F(RecordTest, EveryDamagedFileIsSetAsideAndTheDefaultsApply) {
    const LeaderboardRecord defaults = Session(core).record;
    // One defect per entry: no row, not a list, two initials, capitals, a score that is a number
    // instead of text, an empty score, a negative one, and thirty digits, more than 64 bits can
    // hold.
    const Value badRows[] = {{},
                             "abc",
                             Value::list({"ab", "1"}),
                             Value::list({"ABC", "1"}),
                             Value::list({"abc", 1}),
                             Value::list({"abc", ""}),
                             Value::list({"abc", "-1"}),
                             Value::list({"abc", std::string(30, '9')})};
    std::vector<std::string> contents{"rubbish"};
    for (const Value& row : badRows) {
        // Built anew for each defect, so that a file has just one bad row.
        const Value table = ToTable(defaults);
        table.set(10, row);
        ASSERT_TRUE(mSaves.saveTable(table, "sample"));
        contents.push_back(*core.files.read(mSaves.getSaveFilename("sample")));
    }

    for (const std::string& content : contents) {
        ASSERT_TRUE(core.files.write(mPath, content));
        Session game(core);
        EXPECT_EQ(game.record, defaults);
        EXPECT_TRUE(game.keeper.SaveLeaders());
    }
    EXPECT_THAT(complaints(), testing::AllOf(testing::SizeIs(contents.size()),
                                             testing::Each(HasSubstr("lumenfolddata.sav"))));
    for (std::size_t index = 0; index < contents.size(); ++index) {
        EXPECT_EQ(*core.files.read(mPath + ".damaged-" + std::to_string(index + 1)),
                  contents[index]);
    }
}

TEST_F(RecordTest, ADamagedFileThatCannotBeMovedAtFirstIsStillNotOverwritten) {
    ASSERT_TRUE(core.files.write(mPath, "rubbish"));
    SetFolderWritable(false);
    // The run that could not move the file saves again once it can: the folder is handed to it.
    ASSERT_TRUE(::geteuid() != 0 || ::chown(mFolder.c_str(), kNobody, kNobody) == 0);
    EXPECT_TRUE(Succeeds(Spawn([&] {
        if (!DropPrivileges()) {
            return false;
        }
        // The damaged file is found while loading but cannot be renamed yet. Saving is refused
        // until it can, because a save would destroy the one copy there is; the same session then
        // succeeds.
        Session game(core);
        const bool waits = !game.keeper.SaveLeaders() && logged("Not saving until") &&
                           *core.files.read(mPath) == "rubbish";
        std::error_code error;
        // The overload with an error code does not throw. An exception would leave Spawn before
        // _exit, and the child would carry on as a second copy of the test program.
        fs::permissions(mFolder, fs::perms::all, error);
        return waits && !error && game.keeper.SaveLeaders();
    })));
    EXPECT_EQ(*core.files.read(mPath + ".damaged-1"), "rubbish");
    EXPECT_FALSE(Session(core).constants.FirstTimePlay);
}

TEST_F(RecordTest, WhateverBearsTheNameOfAKeptCopyIsPassedOver) {
    ASSERT_TRUE(core.files.write(mPath, "rubbish"));
    // Four ways in which a name can be taken. The third link leads nowhere, so a check that
    // follows links would call its name free, and renaming onto it would replace the link. The
    // first free number is therefore 5.
    fs::create_directory(mPath + ".damaged-1");
    ASSERT_TRUE(core.files.write(mPath + ".damaged-2", "older rubbish"));
    fs::create_symlink("nowhere", mPath + ".damaged-3");
    fs::create_directory_symlink(mFolder, mPath + ".damaged-4");

    // The second session finds a good record and sets nothing aside.
    for (int session = 0; session < 2; ++session) {
        EXPECT_TRUE(Session(core).keeper.SaveLeaders());
    }
    EXPECT_EQ(*core.files.read(mPath + ".damaged-5"), "rubbish");
    EXPECT_EQ(*core.files.read(mPath + ".damaged-2"), "older rubbish");
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(mPath + ".damaged-1")));
    EXPECT_TRUE(fs::is_symlink(mPath + ".damaged-3"));
    EXPECT_TRUE(fs::is_symlink(mPath + ".damaged-4"));
    EXPECT_FALSE(Session(core).constants.FirstTimePlay);
}

TEST_F(RecordTest, ASaveThatIsALinkStaysOneAndItsFileTakesEachSave) {
    const fs::path synced = documents.path() + "/Synced/lumenfolddata.sav";
    const LeaderboardRecord saved = SaveProgress();
    fs::create_directories(synced.parent_path());
    fs::rename(mPath, synced);
    fs::create_symlink(synced, mPath);

    EXPECT_EQ(Session(core).record, saved);
    Session later(core);
    later.record.Row(2) = {"two", "6500000"};
    EXPECT_TRUE(later.keeper.SaveLeaders());
    EXPECT_TRUE(fs::is_symlink(mPath));
    EXPECT_EQ(Session(core).record, later.record);
    // The save goes through the link, and no temporary copy stays behind beside the real file.
    EXPECT_EQ(std::distance(fs::directory_iterator(synced.parent_path()), {}), 1);

    // Where the link leads nowhere, there is no record yet, and the first save makes one.
    fs::remove(synced);
    Session first(core);
    EXPECT_TRUE(first.constants.FirstTimePlay);
    EXPECT_TRUE(first.keeper.SaveLeaders());
    // symlink_status does not follow links, so this shows that a plain file has taken the link's
    // place.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(mPath)));
    EXPECT_THAT(complaints(), ElementsAre());
}

TEST_F(RecordTest, AProcessKilledWhileItSavesLeavesARecordThatLoads) {
    const LeaderboardRecord saved = SaveProgress();
    for (int round = 0; round < 40; ++round) {
        const std::string before = *core.files.read(mPath);
        const pid_t saver = Spawn([this] {
            Session game(core);
            // Saves without a pause until it is killed, and gets past the loop only if a save
            // fails.
            while (game.keeper.SaveLeaders()) {
            }
            return false;
        });
        ASSERT_GT(saver, 0);
        // Only once it is at work, and each round at another point of a save.
        while (*core.files.read(mPath) == before) {
            // With WNOHANG the result is 0 while the child runs. Anything else means that it ended
            // by itself, and waiting for the file to change might never end.
            ASSERT_EQ(::waitpid(saver, nullptr, WNOHANG), 0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(37 * round));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        // Only the rows are compared, since the number of saves grows with each round.
        ASSERT_EQ(Session(core).record.rows, saved.rows);
    }
    // A temporary copy is left where a kill fell between its writing and its rename.
    ASSERT_TRUE(core.files.write(mPath + ".tmp-Ab12Cd", "cut short"));
    EXPECT_TRUE(Session(core).keeper.SaveLeaders());
    EXPECT_EQ(std::distance(fs::directory_iterator(mFolder), {}), 1) << "the next save clears them";
    EXPECT_THAT(complaints(), ElementsAre());
}

TEST_F(RecordTest, AFullDiskOrAReadOnlyFolderFailsTheSaveAndKeepsTheRecord) {
    const LeaderboardRecord saved = SaveProgress();
    // Each call runs in a child that starts with an empty log, so exactly one complaint is
    // expected.
    const auto failsToSave = [this](std::string_view reason) {
        Session game(core);
        game.constants.MaxCompletedLevel = 9;
        return !game.keeper.SaveLeaders() && logged(reason) && complaints().size() == 1;
    };

    EXPECT_TRUE(Succeeds(Spawn([&] {
        // The write is cut off partway, as when the disk fills.
        const rlimit room{.rlim_cur = 40, .rlim_max = 40};
        // By default, exceeding the size limit kills the process with this signal. Ignored, it
        // lets the write fail with an error that the save can report. The limit also caps itself
        // for good, which is another reason for a separate process.
        std::signal(SIGXFSZ, SIG_IGN);
        return ::setrlimit(RLIMIT_FSIZE, &room) == 0 && failsToSave("File too large");
    })));
    SetFolderWritable(false);
    EXPECT_TRUE(
        Succeeds(Spawn([&] { return DropPrivileges() && failsToSave("Permission denied"); })));

    // The whole record is compared here, so even the number of saves must be unchanged.
    EXPECT_EQ(Session(core).record, saved);
    EXPECT_EQ(std::distance(fs::directory_iterator(mFolder), {}), 1) << "nothing is left behind";
}

}  // namespace
}  // namespace lumenfold
