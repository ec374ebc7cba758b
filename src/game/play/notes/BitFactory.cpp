/*
 * Builds notes on one shared batch, which is sized, hidden and put into the layer before the first
 * BitLook selects a shape. The notes keep references to it, so the factory must outlive them.
 */
#include "game/play/notes/BitFactory.h"

#include "game/scene/Stage.h"

namespace lumenfold {

Bit BitFactory::NewBit(int id) {
    if (mShapeBatch.layer() == nullptr) {
        CreateBatch();
    }
    return {mConstants, id, BitLook(mConstants, mJitter, mShapeBatch, id)};
}

void BitFactory::CreateBatch() {
    mShapeBatch.SetNumShapes(mNumShapesInBatch);
    for (int index = 1; index <= mNumShapesInBatch; ++index) {
        mShapeBatch.SetBatchIndex(index);
        mShapeBatch.SetVisible(false);
    }
    mShapeBatch.setDeck(&mStage.mShapeDeck);
    mStage.mGameLayer.insertProp(mShapeBatch);
}

}  // namespace lumenfold
