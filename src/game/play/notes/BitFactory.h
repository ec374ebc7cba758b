#pragma once

#include "base/Random.h"
#include "game/play/notes/Bit.h"
#include "native/shapes/ShapeProp.h"

namespace lumenfold {

struct Stage;

/// Makes the notes, and owns the one batch of shapes through which all of them are drawn.
class BitFactory {
public:
    static constexpr int kMaxBits = 15;

    BitFactory(const Constants& constants, Stage& stage) : mConstants(constants), mStage(stage) {}

    /// A disabled note with the shapes that belong to `id`, from 1 to `kMaxBits`. The first note
    /// puts the batch into the game layer.
    Bit NewBit(int id);

private:
    static constexpr int mNumShapesInBatch = kMaxBits * BitLook::kShapesPerBit;

    void CreateBatch();

    const Constants& mConstants;
    Stage& mStage;
    native::ShapeProp mShapeBatch;
    /// For the trembling of scratches, which must not disturb the choice of patterns.
    Random mJitter{1};
};

}  // namespace lumenfold
