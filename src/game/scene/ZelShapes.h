#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "game/scene/ZelShape.h"

namespace lumenfold {

struct Stage;

/// The fixed pool of the shapes with which the looks decorate the scene. They are handed out one by
/// one and taken back all at once.
class ZelShapes {
public:
    static constexpr std::size_t mNumShapes = 250;

    explicit ZelShapes(Stage& stage) : mStage(stage) {}

    void Init();
    /// The layer of the shapes handed out from now on; none means the background layer.
    void SetPropLayer(host::Layer* layer);
    void ClearShapes();

    /// Null when the pool is exhausted.
    ZelShape* CreateNewShape();
    /// A batch of one shape at least, of which only the first has `mode`. Null when the pool is
    /// exhausted.
    ZelShape* CreateNewShapeBatch(native::DrawMode mode, int count = 1);

    /// The whole pool, the free slots too.
    std::span<const ZelShape> Shapes() const { return mShapes; }

private:
    Stage& mStage;
    std::vector<ZelShape> mShapes;
    host::Layer* mPropLayer = nullptr;
};

}  // namespace lumenfold
