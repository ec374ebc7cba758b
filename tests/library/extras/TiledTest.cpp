/*
 * Loads maps in the form of a tile editor's Lua export and checks the props and grids made from
 * them. The fixture supplies two tilesets: ground, which the options map to a sprite sheet, and
 * items, which is cut from its own image. Tests join layer texts to a common map head, load the
 * result through Tiled, and look at the cells, the log or the rendered screen. Tiles have plain
 * colours, so a single pixel identifies the one drawn there.
 */
#include "library/extras/tiles/Tiled.h"

#include "library/extras/ExtrasTest.h"

namespace lumenfold::CVCommon {
namespace {

using namespace test;

/// In the form of the map editor's export, up to its layers.
constexpr const char* kMapHead = R"(return {
  version = "1.10", luaversion = "5.1", orientation = "isometric",
  tilewidth = 64, tileheight = 32, backgroundcolor = { 0, 0, 0 },
  properties = { ["music.track"] = "calm" }, -- a comment
  tilesets = {
    { name = "ground", firstgid = 1, image = "../art/ground.png", properties = {}, tiles = {},
      tilewidth = 64, tileheight = 32, imagewidth = 192, imageheight = 32, wangsets = {} },
    { name = "items", firstgid = 65, image = "items.png", tileoffset = { x = 0, y = 0 },
      tilewidth = 8, tileheight = 8, imagewidth = 16, imageheight = 16,
      tiles = { { id = 2, properties = { ["solid"] = true } } } }
  },
  layers = {)";

std::string tileLayer(int width, int height, const char* data, bool isGrid = false) {
    // isGrid sets creategrid to false, and the layer becomes a grid nevertheless: it is the
    // property's presence that counts, not its value.
    return fmt::format(
        "{{type = 'tilelayer', width = {}, height = {}, properties = {{{}}}, data = {{{}}}}},",
        width, height, isGrid ? "['creategrid'] = false" : "", data);
}

Picture diamond(Color color) {
    Picture picture(64, 32, kTransparent);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Colours 2 pixels in the top row, 31 and 32, and 62 in row 15. The corners stay
            // transparent, so neighbours can overlap in an isometric layout without hiding each
            // other.
            if (std::abs(x - 31.5) / 32 + std::abs(y - 15.5) / 16 <= 1.0) {
                picture.set(x, y, color);
            }
        }
    }
    return picture;
}

TileProp& propOf(const TileCell& cell) {
    // The cell keeps ownership of its prop. std::get throws if the cell holds one of the other
    // alternatives, so a wrong cell fails the test instead of going unnoticed.
    return *std::get<std::unique_ptr<TileProp>>(cell);
}

struct TiledTest : ExtrasTest {
    TiledTest() {
        // Packed out of order on purpose: ground_1 is the second frame, so a tile's index in the
        // sheet differs from its number in the map.
        writeSheet("Levels/Tilesets/Land", {{"ground_3", diamond(kBlue)},
                                            {"ground_1", diamond(kRed)},
                                            {"ground_2", diamond(kGreen)}});
        // One pixel for each tile of the 16 by 16 image that the map describes, so tiles must be
        // cut by fractions of the image and not by its real size.
        writeAsset("Levels/Tilesets/items.png",
                   Picture::ofRows({{kRed, kGreen}, {kBlue, kWhite}}).png());
    }

    std::optional<TileMap> load(const std::string& layers) {
        // The two braces close the list of layers and the map that kMapHead leaves open.
        write("Data/Levels/map.lua", kMapHead + layers + "}}");
        return tiled.getLayerInfosFromTiled("map", options);
    }

    TileMapOptions options{.tTilesetToSpriteSheets = {{"ground", "Land"}}};
    Tiled tiled{core.log, library.file, graphics, "Linux"};
};

TEST_F(TiledTest, MakesAPropForEachTileWhateverItsFlips) {
    options.nSizeFactor = 2.0;
    // The upper four bits of a number are flip flags. 2147483649 is 2^31 + 1, thus tile 1, and
    // 4026531907 is 0xF0000043, thus tile 67. Ground covers 1 to 3 and items 65 to 68, so 4 and 69
    // belong to no tileset.
    const auto map = load("{type = 'objectgroup', objects = {}}," +
                          tileLayer(3, 2, "0, 2147483649, 4026531907, 4, 69, 68"));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->tLayerInfos.size(), 1U);
    const auto& rows = map->tLayerInfos[0].tProps;

    EXPECT_EQ(map->nTileWidth, 128.0);
    EXPECT_EQ(map->tProperties["music.track"].textOr(""), "calm");
    EXPECT_TRUE(std::holds_alternative<EmptyTile>(rows[0][0]));
    EXPECT_EQ(propOf(rows[0][1]).index(), 2);
    // Tile 67 is 67 - 65 = 2 within its set, the id that carries the solid property; 68 is valid
    // too but has none.
    EXPECT_TRUE(propOf(rows[0][2]).tTileProperties["solid"].flagOr(false));
    EXPECT_TRUE(propOf(rows[1][2]).tTileProperties.table()->empty());
    // A number without a tileset leaves std::monostate, which keeps it distinct from the EmptyTile
    // made for 0.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rows[1][1]));
    EXPECT_THAT(lines, ElementsAre(HasSubstr("layer 1 is no tile layer"),
                                   "ERROR: CVTiled could not find the tiledeck for GID: 4",
                                   "ERROR: CVTiled could not find the tiledeck for GID: 69"));

    layer.insertProp(propOf(rows[0][2]));
    const Picture picture = screen.render();
    EXPECT_THAT(picture.fromCenter({4, -12}), IsColor(kBlue));
    // An item of 8 pixels doubled by the size factor is 16 wide and high, with its bottom left at
    // the screen's centre, 200, 150.
    EXPECT_EQ(picture.extentAgainst(kBlack), (Rect{200, 134, 216, 150}));
}

TEST_F(TiledTest, AnIsometricGridDrawsEveryTileInItsPlace) {
    for (const int height : {3, 4}) {
        // Number (row + column) % 3 + 1 in each cell, so the colour expected at a place follows
        // from its row and column.
        const char* data = height == 4 ? "1,2,3,1, 2,3,1,2, 3,1,2,3, 1,2,3,1"  //
                                       : "1,2,3,1, 2,3,1,2, 3,1,2,3";
        const auto map = load(tileLayer(4, height, data, true));
        const TileLayerInfo& info = map.value().tLayerInfos.at(0);
        EXPECT_EQ(info.nGridWidth, height == 4 ? 6 : 4);
        EXPECT_EQ(info.nGridHeight, 9);

        // The middle of the top tile comes to lie 50 pixels above the centre.
        const int originColumn = height / 2 + 1;
        // Grid rows count upwards, with the map's top tile in row 9. The value 2 is the position
        // of ground_1 in the sheet.
        EXPECT_EQ(info.rGrid->tile(originColumn, 9), 2);
        // Grid columns are 64 wide and rows 16 apart. For four rows the top tile's middle lies at
        // 3 * 64 - 32 = 160 across and 9 * 16 = 144 up, so the shift to -160, -94 brings it to 0,
        // 50.
        info.rGridProp->setLocation(32.0 - originColumn * 64, 50.0 - 9 * 16);
        layer.insertProp(*info.rGridProp);
        const Picture picture = screen.render();
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < 4; ++column) {
                EXPECT_THAT(picture.fromCenter({(column - row) * 32.0, (column + row) * 16.0 - 50}),
                            IsColor(std::array{kRed, kGreen, kBlue}.at((row + column) % 3)));
            }
        }
        // The map's diamond is as wide as half a tile for each column and row together: 8 * 32 =
        // 256 for four rows.
        EXPECT_EQ(info.rGridProp->bounds()->xy().width(), (4 + height) * 32.0);
    }
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(TiledTest, ReportsTilesThatAGridCannotShow) {
    writeSheet("Levels/Tilesets/Things", {{"items_1", diamond(kWhite)}});
    // With a sheet of its own, items_1 exists as a frame but belongs to another sheet than the
    // ground tiles, while tile 66 would need items_2, which was not written. A grid draws from one
    // sheet.
    options.tTilesetToSpriteSheets["items"] = "Things";
    const auto map = load(tileLayer(6, 1, "1, 65, 66, 1, 1, 1", true));

    EXPECT_THAT(map.value().tLayerInfos[0].tGridInfo[1], ElementsAre(0, 0));
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr("2 tile(s) beyond the grid's width"),
                                          HasSubstr("1 tile(s) from another sprite sheet"),
                                          HasSubstr("1 tile(s) without a frame")));
}

TEST_F(TiledTest, TheScreenChoosesTheEditionOfASheet) {
    // The suffix goes into both names: the sheet becomes Land@2 and its frame ground@2_1.
    writeSheet("Levels/Tilesets/Land@2", {{"ground@2_1", diamond(kRed)}});
    options.tSpriteSheetToScreenInfo["Land"]["dense"] = {"@2", 0.5};
    options.curScreenInfo = {"dense"};
    const auto map = load(tileLayer(1, 1, "1"));

    EXPECT_EQ(propOf(map.value().tLayerInfos[0].tProps[0][0]).bounds().value().xy(),
              (Rect{0, 0, 32, 16}));
}

TEST_F(TiledTest, RefusesWrongSizesBeforeLoadingAnything) {
    EXPECT_FALSE(tiled.getLayerInfosFromTiled("missing"));
    for (const std::string& layers :
         {tileLayer(2, 2, "1, 1, 1"), tileLayer(0, 0, ""), tileLayer(65536, 65536, ""),
          tileLayer(1, 1, "'x'"), tileLayer(1, 1, "1e12")}) {
        lines.clear();
        EXPECT_FALSE(load(layers)) << layers;
        EXPECT_THAT(complaints(), ElementsAre(HasSubstr("map.lua: layer 1: ")));
    }
    // The layers are checked before sheets and images are loaded, so a refused map leaves no
    // texture behind.
    EXPECT_THAT(graphics.textureLibrary().all(), IsEmpty());
}

}  // namespace
}  // namespace lumenfold::CVCommon
