#include "game/scene/Grid.h"

#include "game/scene/Stage.h"
#include "game/scene/Tiling.h"

namespace lumenfold {
namespace {

/// Columns and rows beyond those of the screen, so that the grid's edges stay out of sight.
constexpr double kOverhang = 5.0;
/// The seconds by which the springs advance in a pass, however long it took.
constexpr double kSpringStep = 0.033;
/// At this spacing an impression is as deep as its size.
constexpr double kReferenceSpacing = 20.0;

}  // namespace

void Grid::Init() {
    VisualQualityChange();
    mDeck.SetPointWidth(2.0);
    mDeck.SetSpringK(10.0);
    mDeck.SetSpringDampen(0.025);
    mProp.setTypeName("Grid");
    mStage.mBackgroundLayer.insertProp(mProp);
    Enable(false);
}

void Grid::UpdateSize() {
    mSpacing = mConstants.ValidDrawWidth / mTileSize;
    mDeck.UpdateSpacing(mSpacing);
}

void Grid::VisualQualityChange() {
    const Tiling tiling = Tiling::Of(mConstants);
    mTileSize = tiling.tileSize;
    mDeck.SetDimensions(tiling.columns + kOverhang, tiling.rows + kOverhang, tiling.spacing);
    SetColor(ShadeOf(mConstants.BGColor));
    UpdateSize();
}

void Grid::Update() {
    if (IsEnabled()) {
        mDeck.Update(kSpringStep);
    }
}

void Grid::AddImpression(Vec2 place, double size) {
    if (IsEnabled()) {
        mDeck.AddImpression(place, size * kReferenceSpacing / mSpacing);
    }
}

}  // namespace lumenfold
