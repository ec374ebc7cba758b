/*
 * Checks how asset paths are built and taken apart, and how documents are read and cached. The
 * fixture puts a DataCache on top of a File for Linux, both working on the test's own files and
 * log. Since most outcomes are judged by the logged lines, a silent failure and a reported one can
 * be told apart, as can a cached document and one that is read again.
 */
#include "library/assets/File.h"

#include <gmock/gmock.h>

#include "library/assets/DataCache.h"
#include "support/TestCore.h"

namespace lumenfold::CVCommon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct FileTest : testing::Test, test::TestCore {
    // The order matters: TestCore is built first as a base, then the file that uses it, then the
    // cache that uses the file.
    File file{core.files, core.log, "Linux"};
    DataCache cache{file, core.log};
};

TEST_F(FileTest, BuiltAssetsLieInTheFolderOfTheSystem) {
    for (const auto& [osBrand, path] : {std::pair{"Android", "Munged/a"},
                                        {"iOS", "Munged/a"},
                                        {"OSX", "OSX/Munged/a"},
                                        {"Windows", "Win/Munged/a"},
                                        {"Plan 9", "Win/Munged/a"}}) {
        const File other(core.files, core.log, osBrand);
        EXPECT_EQ(other.getAssetPath("a"), path);
        EXPECT_EQ(other.getFontPath("a"), "Data/Fonts/a");
    }
    // The single line shows that only the unknown system is reported, before it falls back to the
    // Windows folder.
    EXPECT_THAT(lines, ElementsAre("Unknown OS Plan 9; using Win!"));
    EXPECT_EQ(file.getAudioPath("a"), "Linux/Audio/a");
}

TEST(File, TakesNamesApart) {
    struct Case {
        std::string_view path;
        std::optional<std::string_view> suffix;
        std::string_view stripped;
        std::optional<std::string_view> name;
        std::string_view folder;
    };
    // Only the last suffix is split off, so "c.pvr.gz" gives "gz". "song.mp3" and a name that ends
    // in a dot have none. A path that ends in a slash has no file name, and the folder of "/top"
    // is empty, not "/".
    const Case cases[] = {
        {"a/b/c.pvr.gz", "gz", "a/b/c.pvr", "c.pvr.gz", "a/b/"},
        {"..png", "png", ".", "..png", ""},
        {"song.mp3", {}, "song.mp3", "song.mp3", ""},
        {"a.b/c.", {}, "a.b/c.", "c.", "a.b/"},
        {"/top", {}, "/top", "top", ""},
        {"a/", {}, "a/", {}, "a/"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.path);
        EXPECT_EQ(File::getSuffix(entry.path), entry.suffix);
        EXPECT_EQ(File::stripSuffix(entry.path), entry.stripped);
        EXPECT_EQ(File::getFileName(entry.path), entry.name);
        EXPECT_EQ(File::stripFileName(entry.path), entry.folder);
    }
}

TEST_F(FileTest, AMissingDocumentIsSilentAndAMalformedOneNamesItsLine) {
    // A call is not allowed in a document, so this one is refused at its second line.
    write("bad", "return {\n  a = os.exit(),\n}");

    EXPECT_TRUE(cache.getData("any", "missing").isAbsent());
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_TRUE(cache.getData("any", "bad").isAbsent());
    EXPECT_THAT(complaints(), ElementsAre(StartsWith("TT_Error: bad: line 2: ")));
    // Unlike a document, a missing shader is an error for the caller.
    EXPECT_THROW(file.readShader("missing"), std::logic_error);
}

TEST_F(FileTest, ACacheDropsTheDocumentThatWasReadLongestAgo) {
    cache.createCache("t", 2);
    cache.tFlags.DebugIO = true;
    for (const char* name : {"a", "b", "c", "d"}) {
        write(name, "return {}");
    }

    // The log shows that a cache of 2 still has "a" after "b" and "c" were read. Asking for "a"
    // again makes it recent, so "d" pushes out "b", and only "b" has to be read a second time.
    for (const char* name : {"a", "b", "c", "a", "d", "a", "c", "d", "b"}) {
        cache.getData("t", name);
    }

    EXPECT_THAT(lines,
                ElementsAre("dofile(a)", "dofile(b)", "dofile(c)", "dofile(d)", "dofile(b)"));
    EXPECT_THROW(cache.createCache("t", 2), std::logic_error);
}

TEST_F(FileTest, ACacheRemembersAMissingFileUntilItIsCleared) {
    cache.createCache("t", 2);
    cache.getData("t", "late");
    write("late", "return {}");

    // Clearing another cache leaves the remembered absence in "t", although the file exists by
    // now. Clearing without a name empties "t" as well.
    cache.clear("other");
    EXPECT_TRUE(cache.getData("t", "late").isAbsent());
    EXPECT_TRUE(cache.getData("other", "late").isTable());
    cache.clear();
    EXPECT_TRUE(cache.getData("t", "late").isTable());
}

}  // namespace
}  // namespace lumenfold::CVCommon
