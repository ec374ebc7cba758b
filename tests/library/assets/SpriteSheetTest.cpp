/*
 * Takes sprite sheets from loading to pixels. The fixture writes an 8 by 4 atlas and a Lua frame
 * table into the test library's files; the tests load them through graphics and then look at the
 * rendered 16 by 16 screen, the log, the reference counts or the sheet's rectangles. The atlas
 * stores one picture both upright and turned, so a single expected screen serves for both frames.
 * A sheet is shared by its path and has to be unloaded as often as it was loaded.
 */
#include "library/assets/SpriteSheet.h"

#include "support/library/TestLibrary.h"

namespace lumenfold::CVCommon {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

/// One picture of 3 by 2 pixels, cut from a source of 7 by 5: upright, and a quarter turn
/// clockwise.
constexpr std::string_view kFrameTable = R"(return {texture = "atlas.ktx", frames = {
    {name = "upright.png", spriteTrimmed = true, textureRotated = false,
     spriteColorRect = {x = 1, y = 1, width = 3, height = 2},
     spriteSourceSize = {width = 7, height = 5},
     uvRect = {u0 = 0, v0 = 0, u1 = 0.375, v1 = 0.5}},
    {name = "turned.png", spriteTrimmed = true, textureRotated = true,
     spriteColorRect = {x = 1, y = 1, width = 3, height = 2},
     spriteSourceSize = {width = 7, height = 5},
     uvRect = {u0 = 0.5, v0 = 0, u1 = 0.75, v1 = 0.75}},
    {name = "..png", spriteSourceSize = {width = 132, height = 132}},
}})";

constexpr Color kYellow{1.0, 1.0, 0.0};
constexpr Color kCyan{0.0, 1.0, 1.0};
constexpr const char* kSheet = "Images/a-sheet";

/// The kept part of the source image, as two triangles.
struct KeptPart final : ClipGeometry {
    host::Mesh createBuffers() const override {
        // Takes source pixels counted upwards from the bottom left and derives texture coordinates
        // from the whole 7 by 5 source, not from the atlas. The table's rectangle starts 1 pixel
        // below the top and is 2 high, so here it spans y from 5 - 3 = 2 to 5 - 1 = 4.
        const auto corner = [](float x, float y) {
            return host::Vertex{.x = x, .y = y, .u = x / 7.0F, .v = 1.0F - y / 5.0F};
        };
        return {{corner(1, 2), corner(4, 2), corner(4, 4), corner(1, 4)},
                {0, 0, 0, 0, 1, 2, 0, 2, 3}};
    }

    // Positions count from one and include both ends: 4 to 9 are the last six of the nine indices,
    // which form the two triangles. The three zeros before them cover no area.
    IndexRange getIndexRange(int /*frameIndex*/) const override { return {4, 9}; }
};

struct SpriteSheetTest : testing::Test, TestLibrary {
    SpriteSheetTest() : TestLibrary({}, {16, 16}) {
        Picture atlas(8, 4, kBlack);
        atlas.paste(source, 0, 0);
        // The same six colours after a quarter turn clockwise, 2 wide and 3 high. Column 4 of the
        // 8 by 4 atlas gives the table's u from 4/8 to 6/8 and v up to 3/4.
        atlas.paste(Picture::ofRows({{kYellow, kRed}, {kCyan, kGreen}, {kWhite, kBlue}}), 4, 0);
        writeAsset("Images/atlas.png", atlas.png());
        writeAsset("Images/a-sheet.lua", kFrameTable);
        screen.device.setClearColor(kBlack);
        screen.show(layer);
    }

    /// The screen with the picture where it lay in its source, whose bottom left is at the centre.
    Picture expected() const {
        // The centre is at 8, 8, so the source covers x 8 to 15 and, from the top, y 3 to 8. The
        // kept part begins one pixel further in on both axes, at 9, 4.
        Picture picture(16, 16, kBlack);
        picture.paste(source, 9, 4);
        return picture;
    }

    Picture source = Picture::ofRows({{kRed, kGreen, kBlue}, {kYellow, kCyan, kWhite}});
    host::Layer layer;
};

TEST_F(SpriteSheetTest, UprightAndRotatedFramesDrawTheSamePixels) {
    for (const char* frame : {"upright", "turned"}) {
        const auto sprite = graphics.newSprite(frame, {layer, kSheet});
        EXPECT_TRUE(screen.render() == expected()) << frame;
    }
}

TEST_F(SpriteSheetTest, SoDoTheyThroughClipGeometry) {
    // No loader is set yet, so the request for clip geometry fails the whole load. The failure
    // must not be remembered, because the same path is loaded again below.
    EXPECT_EQ(graphics.loadSpriteSheet(kSheet, false, {.loadClipGeometry = true}), nullptr);
    EXPECT_TRUE(
        logged("Failed to load clip geometry for sprite sheet at \tData/Images/a-sheet.geo"));

    graphics.setClipGeometryLoader([](const std::string&) { return std::make_shared<KeptPart>(); });
    const auto sheet = graphics.loadSpriteSheet(kSheet, false, {.loadClipGeometry = true});
    for (const char* frame : {"upright", "turned"}) {
        const auto sprite = graphics.newSprite(frame, layer, sheet.get());
        EXPECT_TRUE(screen.render() == expected()) << frame;
    }
    // A sheet drawn through clip geometry refuses to be aligned.
    EXPECT_THROW(sheet->align("turned", XAlign::left, YAlign::top), std::logic_error);
}

TEST_F(SpriteSheetTest, AMissingSheetOrFrameDrawsNothing) {
    // A missing frame passes without a complaint; the one line expected below comes from the
    // missing sheet.
    const auto noFrame = graphics.newSprite("missing", layer, kSheet);
    const auto noSheet = graphics.newSprite3D("upright", layer, "Images/missing");

    EXPECT_EQ(screen.render().countOtherThan(kBlack), 0);
    EXPECT_THAT(complaints(), ElementsAre("TT_Error: \tFailed to load sprite sheet at\t"
                                          "Images/missing\tLinux/Munged/Images/missing.lua"));
}

TEST_F(SpriteSheetTest, ASheetHoldsOneReferenceOnItsAtlas) {
    const auto sheet = graphics.loadSpriteSheet(kSheet);
    // Other options still give the same sheet. The second reference is counted on the sheet and
    // not on the atlas, so it takes two unloads to let the atlas go.
    EXPECT_EQ(graphics.loadSpriteSheet(kSheet, true, {.keepRects = true}), sheet);
    EXPECT_EQ(sheet->texture->refCount, 1);

    graphics.unloadSpriteSheet(kSheet);
    EXPECT_EQ(sheet->texture->refCount, 1);
    graphics.unloadSpriteSheet(kSheet);
    EXPECT_THAT(graphics.textureLibrary().all(), IsEmpty());
}

TEST_F(SpriteSheetTest, AligningAlwaysStartsFromTheLoadedRectangle) {
    const auto sheet = graphics.loadSpriteSheet(kSheet);
    const auto aligned = [&](const char* frame, XAlign x, YAlign y, Vec2 scale) {
        alignSprite(sheet.get(), frame, x, y, scale);
        return sheet->bounds(sheet->indexOf(frame))->xy();
    };

    EXPECT_EQ(aligned(".", XAlign::center, YAlign::center, {1, 1}), (Rect{-66, -66, 66, 66}));
    // Repeating an alignment with another scale leaves the rectangle as it was.
    EXPECT_EQ(aligned(".", XAlign::center, YAlign::center, {2, 2}), (Rect{-66, -66, 66, 66}));
    EXPECT_EQ(aligned(".", XAlign::left, YAlign::bottom, {1, 1}), (Rect{0, 0, 132, 132}));
    // The kept part lies at x 1 to 4 and y 2 to 4 of the 7 by 5 source. Aligning to the top
    // subtracts 5, giving y -3 to -1. Centring subtracts 4, half of 7 rounded up, giving x -3 to
    // 0, which the scale of 2 turns into -6 to 0.
    EXPECT_EQ(aligned("upright", XAlign::center, YAlign::top, {2, 1}), (Rect{-6, -3, 0, -1}));
    EXPECT_EQ(getFullSpriteDims(sheet.get(), "upright"), (Vec2{7, 5}));
}

TEST_F(SpriteSheetTest, KeptRectanglesAreNeverWritten) {
    const auto sheet = graphics.loadSpriteSheet(kSheet, false, {.keepRects = true});

    sheet->align(".", XAlign::right, YAlign::top);

    // With keepRects the deck entry still has the rectangle of a default-constructed one, so
    // neither loading nor aligning has filled it in.
    EXPECT_EQ(sheet->bounds(sheet->indexOf("."))->xy(), host::IndexedQuadDeck::Entry().rect);
}

}  // namespace
}  // namespace lumenfold::CVCommon
