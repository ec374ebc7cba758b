/*
 * Checks how fonts are loaded by name, shared between callers and given back. A font described by
 * a .font file is counted per load and leaves with its page textures at the last unload, while
 * other fonts stay in the library. A font that cannot be loaded is still returned, but empty.
 */
#include "library/assets/FontLibrary.h"

#include "support/library/TestLibrary.h"

namespace lumenfold::CVCommon {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kGlyphs = R"(info size=8
common lineHeight=8 base=8 scaleW=8 scaleH=8 pages=1
page id=0 file="page.png"
char id=65 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0
)";

struct FontLibraryTest : testing::Test, TestLibrary {};

TEST_F(FontLibraryTest, ADescribedFontGivesItsPagesBack) {
    writeAsset("Fonts/a.font",
               R"(return {sFontFile = "Fonts/a.fnt", tFontTextures = {"Fonts/p"}})");
    writeAsset("Fonts/a.fnt", kGlyphs);

    const auto font = graphics.loadFont("Fonts/a.font");
    EXPECT_EQ(graphics.loadFont("Fonts/a.font"), font);
    EXPECT_FALSE(font->isEmpty());

    graphics.unloadFont("Fonts/a.font");
    // One of the two loads is still open, and the font holds a single reference on its page
    // however often it was loaded. The unload after the last one has no effect.
    EXPECT_EQ(graphics.textureLibrary().find("Fonts/p")->refCount, 1);
    graphics.unloadFont("Fonts/a.font");
    graphics.unloadFont("Fonts/a.font");
    EXPECT_THAT(graphics.textureLibrary().all(), IsEmpty());
    EXPECT_THAT(graphics.fontLibrary().all(), IsEmpty());
}

TEST_F(FontLibraryTest, TheNameChoosesTheLoaderAndOtherFontsNeverLeave) {
    write("Data/Fonts/a.fnt", kGlyphs);
    write("Data/Fonts/page.png", Picture(8, 8, kRed).png());

    EXPECT_FALSE(graphics.loadFont("a.fnt")->isEmpty());
    EXPECT_TRUE(graphics.loadFont("b.font")->isEmpty());
    // The font folder is put before the name even if the name already starts with "Fonts/", hence
    // the doubled folder in the complaint.
    EXPECT_TRUE(graphics.loadFont("Fonts/c.ttf")->isEmpty());
    EXPECT_THAT(complaints(), ElementsAre("TT_Error: Couldn't load font: b.font",
                                          HasSubstr("Data/Fonts/Fonts/c.ttf")));

    for (const char* name : {"a.fnt", "b.font", "Fonts/c.ttf"}) {
        graphics.unloadFont(name);
        // Neither the font that loaded nor the two that failed lose their reference.
        EXPECT_EQ(graphics.fontLibrary().find(name)->refCount, 1);
    }
}

}  // namespace
}  // namespace lumenfold::CVCommon
