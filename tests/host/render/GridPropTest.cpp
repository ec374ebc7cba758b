/*
 * Lays numbered tiles of a deck out on a grid and checks their places, bounds and row limits.
 */
#include "host/render/GridProp.h"

#include "host/render/DrawingTest.h"
#include "host/render/TileDeck.h"

namespace lumenfold::test {
namespace {

using namespace host;

using GridPropTest = DrawingTest;

TEST_F(GridPropTest, ARectangularGridRunsUpwardAndSkipsTilesThatTheDeckLacks) {
    TileDeck deck;
    deck.texture = fourColors();
    deck.columns = deck.rows = 2;
    TileGrid grid(TileGrid::Shape::Rectangular, 3, 2, {8.0, 8.0});
    grid.tileOffset = {4.0, 4.0};
    grid.tileSize = {8.0, 8.0};
    // Row 1 is the bottom one. Tiles count from 1 to 4, so 5 has no picture.
    grid.setRow(1, std::array{1, 2, 5});
    grid.setRow(2, std::array{3, 4});
    GridProp prop;
    prop.setDeck(&deck);
    prop.setGrid(&grid);
    prop.setLocation(-8.0, -8.0);
    layer.insertProp(prop);

    EXPECT_THAT(quadrants(screen.render()), testing::ElementsAre(IsColor(kBlue), IsColor(kWhite),
                                                                 IsColor(kRed), IsColor(kGreen)));
    // Tile 5 adds no width: 16, not 24. The bounds also leave out the prop's location.
    EXPECT_EQ(prop.bounds().value().xy(), (Rect{0.0, 0.0, 16.0, 16.0}));
    EXPECT_THROW(grid.setRow(3, std::array{1}), std::logic_error);
}

}  // namespace
}  // namespace lumenfold::test
