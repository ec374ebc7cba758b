/*
 * Builds a grid of title sprites in two halves, above and below the score, and scrolls its rows
 * sideways. Init derives the number of rows and columns from the drawing area and makes the
 * sprites, so it has to come before the other calls, which find an empty grid until then. A layout
 * pass can be repeated after a resize, as it works from the present constants and the fixed
 * counts. The scrolling starts from where the props stand and wraps them by the length of a row.
 */
#include "game/screens/ui/TitleTiles.h"

#include "game/screens/common/LetterSizes.h"
#include "game/screens/common/Lettering.h"

namespace lumenfold {
namespace {

constexpr std::string_view kFrame = "title";
/// Of the large letters' scale.
constexpr double kTileScale = 4.0;
/// The lower edges of the first row above and of the first row below the score, in large letters.
constexpr double kUpperRowY = -1.0;
constexpr double kLowerRowY = 3.0;
/// World units a second.
constexpr double kBigTitleMovementScale = 500.0;

// In a grid of four rows the one nearest the score runs left and the outer one right, in both
// halves. Rows from 4 on run left.
constexpr bool MovesRight(int row) {
    return row == 1 || row == 3;
}

}  // namespace

void TitleTiles::Init(const MiscSheet& sheet) {
    mFrameSize = FrameSize(sheet, kFrame);
    const Vec2 tile = mFrameSize * TileScale();
    // An empty frame would mean a division by zero below. After a first Init that stops here the
    // counts are still 0, so the loops of the other methods do nothing.
    if (tile.x <= 0.0 || tile.y <= 0.0) {
        return;
    }
    const double halfHeightToFill = mConstants.ValidDrawHalfHeight - LargeLetterSize(mConstants);
    // The cast drops the fraction, so 2 more leaves over one tile to spare: a width of 10.5 tiles
    // gives 12 columns.
    mBigTitlePropCountX = static_cast<int>(mConstants.ValidDrawWidth / tile.x) + 2;
    // Rows are counted for one half and doubled, so the number is even: 1.5 tiles of height give 2
    // rows a half, 4 in all.
    mBigTitlePropCountY = (static_cast<int>(halfHeightToFill / tile.y) + 1) * 2;

    mBigTitleProps.clear();
    for (int made = 0; made < mBigTitlePropCountX * mBigTitlePropCountY; ++made) {
        CreateSprite(mBigTitleProps.emplace_back(), sheet, kFrame, mStage.mUILayer);
    }
    PositionBigTitleText();
}

void TitleTiles::PositionBigTitleText() {
    const double letter = LargeLetterSize(mConstants);
    const Vec2 tile = mFrameSize * TileScale();
    const int upperRows = mBigTitlePropCountY / 2;

    for (int row = 0; row < mBigTitlePropCountY; ++row) {
        // With four rows, rows 0 and 1 go upwards from -1 letter, and rows 2 and 3 downwards from
        // 3 letters.
        const double y = row < upperRows ? kUpperRowY * letter - row * tile.y
                                         : kLowerRowY * letter + (row - upperRows) * tile.y;
        for (int column = 0; column < mBigTitlePropCountX; ++column) {
            host::Prop& prop = Tile(row, column);
            SetUprightScale(prop, TileScale());
            prop.setLocation(-mConstants.ValidDrawHalfWidth + column * tile.x, y, kScreenPropZ);
        }
    }
}

void TitleTiles::UpdateBigTitleTextPosition() {
    const double step = kBigTitleMovementScale * mConstants.FrameStep;
    // The screen is wider than the drawing area, at whose edge a tile would vanish in plain sight.
    const double edge = 0.5 * mConstants.NativeScreenWidth;
    const double tileWidth = mFrameSize.x * TileScale();
    const double rowLength = mBigTitlePropCountX * tileWidth;

    for (int row = 0; row < mBigTitlePropCountY; ++row) {
        for (int column = 0; column < mBigTitlePropCountX; ++column) {
            host::Prop& prop = Tile(row, column);
            Vec3 place = prop.location();
            if (MovesRight(row)) {
                place.x += step;
                // Shifting by the whole row keeps the spacing: with 12 tiles of 100 and the edge
                // at 500, a tile at 504 goes to -696, just behind the last one.
                place.x -= place.x > edge ? rowLength : 0.0;
            } else {
                place.x -= step;
                // The location is a tile's left side, so a tile going left must be a full width
                // past the edge before it wraps.
                place.x += place.x < -edge - tileWidth ? rowLength : 0.0;
            }
            prop.setLocation(place);
        }
    }
}

void TitleTiles::Show() {
    for (host::Prop& tile : mBigTitleProps) {
        // The colour is set here alone, so a later change of Color2 shows only after another Show.
        tile.setColor(mConstants.Color2.withAlpha(1.0));
        tile.setVisible(true);
    }
}

void TitleTiles::Hide() {
    for (host::Prop& tile : mBigTitleProps) {
        tile.setVisible(false);
    }
}

double TitleTiles::TileScale() const {
    return LargeImageScale(mConstants) * kTileScale;
}

host::Prop& TitleTiles::Tile(int row, int column) {
    return mBigTitleProps[row * mBigTitlePropCountX + column];
}

}  // namespace lumenfold
