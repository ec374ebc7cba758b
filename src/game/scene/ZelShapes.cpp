/*
 * Hands out the first free slot of a vector that keeps its length. The pointers given out
 * therefore stay valid until `Init` replaces the vector, but after `ClearShapes` they point to
 * free slots, which later calls hand out again. Before `Init` the pool is empty and requests
 * return null.
 */
#include "game/scene/ZelShapes.h"

#include "game/scene/Stage.h"

namespace lumenfold {

void ZelShapes::Init() {
    mShapes = std::vector<ZelShape>(mNumShapes);
    SetPropLayer(nullptr);
}

void ZelShapes::SetPropLayer(host::Layer* layer) {
    mPropLayer = layer != nullptr ? layer : &mStage.mBackgroundLayer;
}

void ZelShapes::ClearShapes() {
    for (ZelShape& shape : mShapes) {
        shape.DestroyProp();
    }
}

ZelShape* ZelShapes::CreateNewShape() {
    for (ZelShape& shape : mShapes) {
        if (!shape.IsUsed()) {
            shape.CreateProp(*mPropLayer, mStage.mShapeDeck);
            return &shape;
        }
    }
    return nullptr;
}

ZelShape* ZelShapes::CreateNewShapeBatch(native::DrawMode mode, int count) {
    ZelShape* shape = CreateNewShape();
    if (shape != nullptr) {
        shape->Prop().SetDrawMode(mode);
        shape->Prop().SetNumShapes(count);
    }
    return shape;
}

}  // namespace lumenfold
