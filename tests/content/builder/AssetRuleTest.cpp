/*
 * Runs planAssets and the builder on small SVG drawings in a throwaway checkout, then reads the
 * PNG files and tables that come out. A test draws its sources first, calls build() and looks at
 * the results under Linux/Munged. The drawings are plain patches of known colour and place, so
 * single pixels show whether trimming, padding, turning and packing went right. Faulty sources are
 * checked by the text of the failure.
 */
#include "builder/art/AssetRule.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/Document.h"
#include "builder/art/Png.h"
#include "content/builder/Checkout.h"

namespace lumenfold::content {
namespace {

using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

/// A picture of 40 by 30 with a red patch of 20 by 10 at (5, 8), whose top left pixel is blue.
constexpr std::string_view kPatch = R"(<rect x="5" y="8" width="20" height="10" fill="#f00"/>
                                       <rect x="5" y="8" width="1" height="1" fill="#00f"/>)";
// Fills the drawing to its edges, so there is nothing to trim.
constexpr std::string_view kFilled = R"(<rect width="100%" height="100%" fill="#0f0"/>)";

class AssetRuleTest : public testing::Test {
protected:
    // Replaces a drawing of the same name, which is how a test changes a source between two
    // builds.
    void draw(const Path& name, std::string_view shapes, int width = 40, int height = 30) {
        mCheckout.write(
            "assets" / name,
            fmt::format(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width,
                height, shapes));
    }

    // Plans afresh on each call, so sources added or changed since the last build are seen. A plan
    // that fails isn't handled here; faults in single sources show up in the build's result.
    Result<> build() { return mCheckout.build(*planAssets(mCheckout.settings.sources)); }
    Path asset(const Path& name) const { return mCheckout.built("Linux/Munged" / name); }
    Value document(const Path& name) const { return *parseDocument(*readFile(asset(name))); }

    static Area placeOf(const Value& frame) {
        const auto texel = [&](std::string_view name) {
            // 1024 is the side of the atlas in texels. A missing coordinate becomes -1024, which
            // no real place can equal.
            return static_cast<int>(std::lround(frame["uvRect"][name].numberOr(-1.0) * 1024));
        };
        return {texel("u0"), texel("v0"), texel("u1") - texel("u0"), texel("v1") - texel("v0")};
    }

    Checkout mCheckout;
};

TEST_F(AssetRuleTest, ATextureHasStraightAlphaAndItsColourUnderClearPixels) {
    draw("Sub/Veil.svg", R"(<rect width="10" height="10" fill="#f00" fill-opacity="0.2"/>)");
    ASSERT_TRUE(build());

    const Image image = *readPng(asset("Sub/Veil.png"));
    EXPECT_EQ(image.area(), (Area{0, 0, 40, 30}));
    // An opacity of 0.2 gives an alpha of 51, while red stays at 255 because it isn't multiplied
    // by alpha.
    EXPECT_EQ(image.at(5, 5), (Pixel{255, 0, 0, 51}));
    // Clear pixels carry the red too, or linear filtering would darken the edge of the shape.
    EXPECT_EQ(image.at(39, 29), (Pixel{255, 0, 0, 0}));
}

TEST_F(AssetRuleTest, ATextureFiltersLinearlyUnlessItHasParametersOfItsOwn) {
    draw("Smooth.svg", kPatch);
    draw("Tile.svg", kPatch);
    mCheckout.write("assets/Tile.png.texparams", "return { wrapmode = true }");
    ASSERT_TRUE(build());

    EXPECT_EQ(document("Smooth.png.texparams")["magfilter"].textOr(""), "GL_LINEAR");
    // The file from the sources is taken over unchanged, with no filter added to it.
    EXPECT_EQ(*readFile(asset("Tile.png.texparams")), "return { wrapmode = true }");
}

TEST_F(AssetRuleTest, TheFrameTableLeadsToEachTrimmedDrawing) {
    draw("Set.atlas/patch.svg", kPatch);
    draw("Set.atlas/Whole.svg", kFilled);
    // Drawings in a subfolder are material for others and get no frame, hence the two frames
    // below.
    draw("Set.atlas/parts/unused.svg", kFilled);
    ASSERT_TRUE(build());

    const Value table = document("Set.lua");
    EXPECT_EQ(table["texture"].textOr(""), "Set.png");
    ASSERT_EQ(table["frames"].items().size(), 2U);
    EXPECT_EQ(table["frames"][1]["name"].textOr(""), "Whole.png");
    EXPECT_FALSE(table["frames"][1]["spriteTrimmed"].flagOr(true));

    const Value& patch = table["frames"][2];
    EXPECT_TRUE(patch["spriteTrimmed"].flagOr(false));
    EXPECT_TRUE(deepEqual(patch["spriteColorRect"],
                          Value::record({{"x", 5}, {"y", 8}, {"width", 20}, {"height", 10}})));
    // The size before trimming is kept, so the frame can be put back in its place at (5, 8).
    EXPECT_TRUE(
        deepEqual(patch["spriteSourceSize"], Value::record({{"width", 40}, {"height", 30}})));

    const Image image = *readPng(asset("Set.png"));
    const Area place = placeOf(patch);
    // The blue corner shows that the patch is neither shifted nor turned.
    EXPECT_EQ(image.at(place.x, place.y), kBlue);
    EXPECT_EQ(image.at(place.right() - 1, place.bottom() - 1), kRed);
    // Just outside the frame lies its edge colour with no alpha. The bottom row is used because
    // the pixel beside the top one would be blue.
    EXPECT_EQ(image.at(place.x - 1, place.bottom() - 1), (Pixel{255, 0, 0, 0}));
}

TEST_F(AssetRuleTest, ALayoutNamesPlacesAndTurnsAFrameAndTheOthersKeepClear) {
    draw("Set.atlas/patch.svg", kPatch);
    for (int index = 0; index < 30; ++index) {
        // Widths run from 60 to 207 and heights from 180 down to 35, so the packer has to fit
        // unlike shapes around the fixed frame.
        draw(fmt::format("Set.atlas/{}.svg", index), kFilled, 60 + index * 7 % 150,
             180 - index * 5);
    }
    // `keep` is one pixel wider than the patch on either side, which is allowed because it cuts
    // nothing off.
    mCheckout.write("assets/Set.atlas/layout.lua", R"(return { frames = {
        patch = { name = "!", at = { 100, 50 }, keep = { 4, 8, 22, 10 }, rotated = true } } })");
    ASSERT_TRUE(build());

    const Value frames = document("Set.lua")["frames"];
    EXPECT_EQ(frames[1]["name"].textOr(""), "!.png");
    EXPECT_TRUE(frames[1]["textureRotated"].flagOr(false));
    // The kept 22 by 10 pixels stand upright after the turn.
    EXPECT_EQ(placeOf(frames[1]), (Area{100, 50, 10, 22}));
    // In the kept area blue is at (1, 0). A clockwise turn moves it to (9 - 0, 1), which is (109,
    // 51) on the sheet.
    EXPECT_EQ(readPng(asset("Set.png"))->at(109, 51), kBlue);

    for (const Value& frame : frames.items()) {
        // Four texels around each frame must lie on the sheet and be free of other frames.
        const Area padded = placeOf(frame).grown(4);
        EXPECT_TRUE((Area{0, 0, 1024, 1024}).contains(padded));
        for (const Value& other : frames.items()) {
            // Tables compare by identity, so a frame is expected to overlap itself and nothing
            // else.
            EXPECT_EQ(padded.overlaps(placeOf(other)), frame == other);
        }
    }
}

TEST_F(AssetRuleTest, AChangedPartRebuildsItsAtlasToTheSameBytesAsAFreshBuild) {
    draw("Set.atlas/a.svg",
         R"(<include xmlns="http://www.w3.org/2001/XInclude" href="parts/shared.svg"/>)");
    // The atlas reaches this file only through the include, so the rebuild depends on includes
    // being tracked as inputs.
    draw("Set.atlas/parts/shared.svg", kFilled);
    ASSERT_TRUE(build());
    const std::string before = *readFile(asset("Set.png"));

    draw("Set.atlas/parts/shared.svg", kPatch);
    ASSERT_TRUE(build());
    const std::string after = *readFile(asset("Set.png"));
    EXPECT_NE(after, before);

    // Without the cache and the old outputs the atlas has to be made again, and its bytes must not
    // depend on the build before.
    remove_all(mCheckout.settings.cache);
    remove_all(mCheckout.settings.distribution);
    ASSERT_TRUE(build());
    EXPECT_EQ(*readFile(asset("Set.png")), after);
}

TEST_F(AssetRuleTest, FaultySourcesAreNamedWithTheReason) {
    mCheckout.write("assets/Torn.svg", "<svg");
    draw("Huge.svg", "", 5000, 10);
    draw("Odd.glyphs.svg", "");
    // With 4 texels of padding on each side, 1020 becomes 1028 and no longer fits into 1024.
    draw("Full.atlas/wide.svg", kFilled, 1020, 10);
    // "Cut" starts at x = 6 and would lose the patch's first column at 5. In "Clash" a covers x
    // from 9 to 29, so b can't start at 20.
    const std::pair<std::string, std::string_view> layouts[] = {
        {"Cut", "return { keep = { 6, 8, 20, 10 } }"},
        {"Clash", "return { frames = { a = { at = { 9, 9 } }, b = { at = { 20, 9 } } } }"},
        {"Typo", "return { keep = "},
    };
    for (const auto& [name, layout] : layouts) {
        draw(name + ".atlas/a.svg", kPatch);
        draw(name + ".atlas/b.svg", kPatch);
        mCheckout.write("assets/" + name + ".atlas/layout.lua", layout);
    }

    // One build has to report all the faults together; the first must not hide the others.
    const std::string errors = build().reason();
    for (const char* expected :
         {"Torn.svg: ", "Huge.svg: needs a width", "Odd.png: the sheet doesn't divide",
          "no room is left for wide.png", "Cut.atlas/a.svg: 'keep' must",
          "the place given for b.png is not free", "Typo.atlas/layout.lua: line 1"}) {
        EXPECT_THAT(errors, HasSubstr(expected));
    }
}

}  // namespace
}  // namespace lumenfold::content
