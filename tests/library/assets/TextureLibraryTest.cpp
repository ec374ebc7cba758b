/*
 * Covers the texture library's sharing, choice of file format, parameters and asynchronous loads,
 * and the AssetSet built on top of it. Test images are one pixel high and told apart by their
 * width, so a texture's width shows which file it came from, and 0 shows that it has been
 * released. Asynchronous loads stay pending until a frame is run, which is why those tests check
 * their state both before and after runFrames.
 */
#include "library/assets/TextureLibrary.h"

#include "host/core/Compression.h"
#include "library/assets/AssetSet.h"
#include "support/library/TestLibrary.h"

namespace lumenfold::CVCommon {
namespace {

using namespace test;
using host::TextureFilter;
using testing::ElementsAre;
using testing::IsEmpty;

std::string pngOfWidth(int width) {
    return Picture(width, 1, kRed).png();
}

struct TextureLibraryTest : testing::Test, TestLibrary {
    TextureLibraryTest() { writeAsset("Images/a.png", pngOfWidth(4)); }
};

// The extension is no part of the key: a.ktx and a.pvr.gz both mean the texture loaded from a.png.
// Two loads are matched by two unloads, and a third one does no harm.
TEST_F(TextureLibraryTest, ATextureIsSharedByItsKeyUntilTheLastUnload) {
    const auto texture = graphics.loadTexture("Images/a");
    EXPECT_EQ(graphics.loadTexture("Images/a.ktx"), texture);
    EXPECT_EQ(texture->refCount, 2);

    graphics.unloadTexture("Images/a.pvr.gz");
    EXPECT_EQ(texture->width(), 4);
    graphics.unloadTexture(texture->path);
    graphics.unloadTexture("Images/a");

    EXPECT_EQ(texture->width(), 0);
    EXPECT_THAT(graphics.textureLibrary().all(), IsEmpty());
    EXPECT_EQ(getNormalizedAssetPath("./a.png"), "./a.png");
}

TEST(TextureLibrary, EachSystemPrefersItsOwnFormats) {
    // Android takes the .atc file, iOS the .pvr.gz, and Windows as well as an unknown brand the
    // .png. The three files hold PNG data whatever their extension, so the content decides how
    // they are decoded.
    for (const auto& [osBrand, width] :
         {std::pair{"Android", 1}, {"iOS", 2}, {"Windows", 3}, {"Other", 3}}) {
        TestLibrary system({.osBrand = osBrand});
        system.writeAsset("a.atc", pngOfWidth(1));
        system.writeAsset("a.pvr.gz", host::deflate(pngOfWidth(2), host::Wrapper::Gzip));
        system.writeAsset("a.png", pngOfWidth(3));

        EXPECT_EQ(system.graphics.loadTexture("a")->width(), width) << osBrand;
    }
}

TEST_F(TextureLibraryTest, ParametersFallBackToTheDefaults) {
    writeAsset("Images/a.png.texparams",
               R"(return {wrapmode = true, minfilter = "GL_LINEAR_MIPMAP_LINEAR"})");
    writeAsset("b.png", pngOfWidth(1));
    writeAsset("b.png.texparams", R"(return {minfilter = "blurry"})");

    const auto a = graphics.loadTexture("Images/a");
    // Set between the two loads on purpose: a texture takes the defaults in force when it is
    // loaded. So a keeps Nearest for magnification, while b gets Linear.
    graphics.setDefaultTextureFilter(TextureFilter::Linear, TextureFilter::Linear);
    const auto b = graphics.loadTexture("b");

    EXPECT_TRUE(a->wraps());
    EXPECT_EQ(a->minFilter(), TextureFilter::LinearMipmap);
    EXPECT_EQ(a->magFilter(), TextureFilter::Nearest);
    EXPECT_FALSE(b->wraps());
    // An unknown filter name costs one complaint and leaves the default in place.
    EXPECT_EQ(b->minFilter(), TextureFilter::Linear);
    EXPECT_THAT(complaints(), ElementsAre(testing::HasSubstr("blurry")));
}

TEST_F(TextureLibraryTest, ATaskWaitsUntilEveryLoadHasEndedWellOrBadly) {
    // The PNG signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes end inside the next
    // chunk: the file is found but cannot be decoded.
    writeAsset("damaged.png", pngOfWidth(4).substr(0, 40));
    const auto good = graphics.loadTexture("Images/a", true);
    const auto missing = graphics.loadTexture("missing", true);
    const auto damaged = graphics.loadTexture("damaged", true);
    const host::TaskHandle wait = core.scheduler.start(graphics.blockOnAsyncTextureLoad());

    // Time on the scheduler alone does not finish a load; the frame below does.
    core.scheduler.advance(1.0);
    EXPECT_TRUE(wait.isRunning());
    runFrames(1);

    EXPECT_FALSE(wait.isRunning());
    EXPECT_TRUE(good->isLoadSuccessful());
    EXPECT_FALSE(missing->isLoadSuccessful());
    EXPECT_FALSE(damaged->isLoadSuccessful());
    // Failed asynchronous loads are not logged, so a caller has to ask isLoadSuccessful.
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(TextureLibraryTest, AnAssetSetReportsItsItemsAndHoldsEachOnce) {
    writeAsset("sheet.lua", R"(return {texture = "gone.png", frames = {}})");
    AssetSet set(graphics);
    // The set asks for the same items twice but holds one reference on each, so the single unload
    // at the end must empty both libraries.
    for (int twice = 0; twice < 2; ++twice) {
        set.preloadSpriteSheet("sheet");
        set.preloadTexture("Images/a");
        set.preloadTexture("z");
        EXPECT_EQ(set.preloadSpriteSheet("missing"), nullptr);
    }

    // Textures are listed before sheets, whatever the order of the requests. The sheet without a
    // file is not listed, since its preload already returned null.
    EXPECT_EQ(set.getMissingFiles(), "TEXTURE: Images/a\nTEXTURE: z\nSPRITESHEET: sheet\n");
    EXPECT_THAT(set.getFailedFiles(), IsEmpty());
    // Unloading is refused while loads are pending.
    EXPECT_THROW(set.unload(), std::logic_error);

    runFrames(1);
    EXPECT_TRUE(set.isLoaded());
    // A set counts as loaded even if items failed. The sheet's table was readable, but its texture
    // gone.png does not exist, so the sheet itself is reported.
    EXPECT_THAT(set.getFailedFiles(), ElementsAre("z", "sheet"));
    set.unload();
    EXPECT_THAT(graphics.textureLibrary().all(), IsEmpty());
    EXPECT_THAT(graphics.spriteLibrary().all(), IsEmpty());
}

}  // namespace
}  // namespace lumenfold::CVCommon
