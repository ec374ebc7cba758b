/*
 * Checks that writing, reading and renaming files either succeeds whole or fails without harm, in
 * a folder made for the test. Names are relative to that folder, though `read` also takes a full
 * path. A write cut short can leave a file with a `.tmp-` name beside its target, and the tests
 * pin down which of those names may be removed again. The last test covers packing and unpacking
 * data in memory and needs no folder.
 */
#include "host/core/Files.h"

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "host/core/Compression.h"
#include "support/TempFolder.h"

namespace lumenfold::host {
namespace {

struct FilesTest : testing::Test {
    // Must come before `files`, which is built from its path.
    test::TempFolder folder;
    Files files{folder.path()};
};

TEST_F(FilesTest, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNothingElse) {
    ASSERT_TRUE(files.write("save", "old"));

    rlimit unlimited{};
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    // Lowers just the soft limit. A process without privileges could not raise the hard limit
    // again afterwards.
    const rlimit small{100, unlimited.rlim_max};
    // By default this signal ends the process. Once it is ignored, a write past the 100 bytes
    // fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    const Result<> written = files.write("save", std::string(1000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(written);
    EXPECT_EQ(*files.read(folder.path() + "/save"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(FilesTest, ReportsWhatCannotBeDone) {
    ASSERT_TRUE(files.makeFolder("a/b"));
    ASSERT_TRUE(files.write("a/one", "1234"));
    ASSERT_TRUE(files.write("a/two", "2"));

    EXPECT_FALSE(files.exists("a/b"));
    EXPECT_FALSE(files.read("a/b"));
    EXPECT_FALSE(files.read("missing"));
    // The second argument is the largest size accepted, and the file has 4 bytes.
    EXPECT_FALSE(files.read("a/one", 3));
    EXPECT_FALSE(files.write("missing/file", ""));
    EXPECT_FALSE(files.rename("a/one", "a/two"));
    EXPECT_EQ(*files.read("a/two"), "2");
}

TEST_F(FilesTest, AWriteThroughALinkToAFileReplacesThatFileAndKeepsTheLink) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(files.makeFolder("kept"));
    ASSERT_TRUE(files.write("kept/save", "old"));
    fs::create_symlink("kept/save", folder.path() + "/save");
    ASSERT_TRUE(files.write("save", "new"));
    EXPECT_TRUE(fs::is_symlink(folder.path() + "/save"));
    EXPECT_EQ(*files.read("kept/save"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() + "/kept"), {}), 1);

    // Other links are replaced like missing files.
    fs::create_symlink("nowhere/file", folder.path() + "/dangling");
    fs::create_symlink("kept", folder.path() + "/folder");
    for (const char* link : {"dangling", "folder"}) {
        EXPECT_FALSE(files.exists(link));
        ASSERT_TRUE(files.write(link, "plain"));
        // `symlink_status` looks at the name itself. Following the link would hide whether it was
        // replaced.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path() + "/" + link))) << link;
    }
}

TEST_F(FilesTest, TakenNamesAndTheLeftoversOfWritesCutShort) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(files.makeFolder("kept/save.tmp-F0lder"));
    fs::create_symlink("kept/save", folder.path() + "/save");
    fs::create_symlink("nowhere", folder.path() + "/save.tmp-Li1k00");
    const char* leftovers[] = {"save.tmp-Ab12Cd", "save.tmp-000000", "kept/save.tmp-zZ9yY8"};
    // A leftover is the name, `.tmp-` and exactly six letters or digits. These miss by having no
    // ending, five or seven characters, a hyphen, or another name in front.
    const char* others[] = {"kept/save",       "save.tmp-Ab12C",   "save.tmp-Ab12Cde",
                            "save.tmp-Ab-2Cd", "saved.tmp-Ab12Cd", "kept/other.tmp-Ab12Cd"};
    for (const char* path : leftovers) {
        ASSERT_TRUE(files.write(path, "cut short"));
    }
    for (const char* path : others) {
        ASSERT_TRUE(files.write(path, "kept"));
    }

    // `save` is a link into `kept`, so leftovers are cleared both beside the link and beside the
    // file that it leads to.
    files.removeLeftoversOf("save");
    for (const char* path : leftovers) {
        EXPECT_FALSE(files.isTaken(path)) << path;
    }
    for (const char* path : others) {
        EXPECT_EQ(*files.read(path), "kept") << path;
    }
    EXPECT_TRUE(files.isTaken("kept/save.tmp-F0lder"));
    EXPECT_TRUE(files.isTaken("save.tmp-Li1k00"))
        << "a link that leads nowhere still bears its name";
    EXPECT_FALSE(files.isTaken("kept/missing"));
}

TEST(Compression, InflatingIsBoundedAndNoticesDamage) {
    const std::string data(200'000, 'z');
    for (const Wrapper wrapper : {Wrapper::Zlib, Wrapper::Gzip}) {
        const std::string packed = deflate(data, wrapper);
        EXPECT_EQ(*inflate(packed, data.size(), wrapper), data);
        EXPECT_FALSE(inflate(packed, data.size() - 1, wrapper));
        // The last byte belongs to the trailer behind the packed data, so this fails even though
        // the data itself is complete.
        EXPECT_FALSE(inflate(packed.substr(0, packed.size() - 1), data.size(), wrapper));
        EXPECT_FALSE(inflate("not deflated", data.size(), wrapper));
    }
}

}  // namespace
}  // namespace lumenfold::host
