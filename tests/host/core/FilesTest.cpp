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
    test::TempFolder folder;
    Files files{folder.path()};
};

TEST_F(FilesTest, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNothingElse) {
    ASSERT_TRUE(files.write("save", "old"));

    rlimit unlimited{};
    ::getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit small{100, unlimited.rlim_max};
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
    EXPECT_FALSE(files.read("a/one", 3));
    EXPECT_FALSE(files.write("missing/file", ""));
    EXPECT_FALSE(files.rename("a/one", "a/two"));
    EXPECT_EQ(*files.read("a/two"), "2");
}

TEST(Compression, InflatingIsBoundedAndNoticesDamage) {
    const std::string data(200'000, 'z');
    for (const Wrapper wrapper : {Wrapper::Zlib, Wrapper::Gzip}) {
        const std::string packed = deflate(data, wrapper);
        EXPECT_EQ(*inflate(packed, data.size(), wrapper), data);
        EXPECT_FALSE(inflate(packed, data.size() - 1, wrapper));
        EXPECT_FALSE(inflate(packed.substr(0, packed.size() - 1), data.size(), wrapper));
        EXPECT_FALSE(inflate("not deflated", data.size(), wrapper));
    }
}

}  // namespace
}  // namespace lumenfold::host
