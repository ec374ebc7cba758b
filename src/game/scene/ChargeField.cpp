/*
 * Sets up the lattice on the background layer and sizes it from the tiling. VisualQualityChange
 * sets the number of points and stores the tile size, by which UpdateSize then divides the width
 * to get the spacing.
 */
#include "game/scene/ChargeField.h"

#include "game/scene/Stage.h"
#include "game/scene/Tiling.h"

namespace lumenfold {

void ChargeField::Init() {
    VisualQualityChange();
    mDeck.SetRestoreScalar(5.0);
    mDeck.SetPointWidth(1.0, 8.0);
    mDeck.SetActivatedDistance(20.0);
    mProp.setTypeName("ChargeField");
    mStage.mBackgroundLayer.insertProp(mProp);
    Enable(false);
}

void ChargeField::UpdateSize() {
    mDeck.UpdateSpacing(mConstants.ValidDrawWidth / mTileSize);
}

void ChargeField::VisualQualityChange() {
    const Tiling tiling = Tiling::Of(mConstants);
    mTileSize = tiling.tileSize;
    mDeck.SetDimensions(tiling.columns, tiling.rows, 1, tiling.spacing);
    // A change of quality also replaces any colour that a look has set.
    SetColor(mConstants.Color2.withAlpha(1.0));
    UpdateSize();
}

void ChargeField::AddImpression(Vec2 place, double size) {
    if (IsEnabled()) {
        mDeck.AddImpression({place, 0.0}, size);
    }
}

}  // namespace lumenfold
