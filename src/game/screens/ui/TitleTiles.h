#pragma once

#include <deque>

#include "game/screens/common/ScreenSprite.h"

namespace lumenfold {

struct Constants;
struct Stage;

/// The rows of the game's name that run without end above and below the final score.
class TitleTiles {
public:
    TitleTiles(const Constants& constants, Stage& stage) : mConstants(constants), mStage(stage) {}

    /// Makes as many tiles as fill the drawing area now. Resizes keep that number.
    void Init(const MiscSheet& sheet);
    /// Sizes the tiles and lays them out afresh.
    void PositionBigTitleText();
    /// Scrolls the rows by one pass, shown or not.
    void UpdateBigTitleTextPosition();
    /// In the present `Color2`.
    void Show();
    void Hide();

private:
    double TileScale() const;
    /// Rows and columns count from 0; the upper half of the rows comes first, from the middle out.
    host::Prop& Tile(int row, int column);

    const Constants& mConstants;
    Stage& mStage;
    Vec2 mFrameSize;
    int mBigTitlePropCountX = 0;
    int mBigTitlePropCountY = 0;
    std::deque<host::Prop> mBigTitleProps;
};

}  // namespace lumenfold
