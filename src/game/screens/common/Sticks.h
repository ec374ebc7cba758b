#pragma once

#include "game/play/GameInput.h"

namespace lumenfold {

/// Whether either stick is pushed on this pass.
inline bool CheckForInput(GameInputs inputs) {
    return inputs[0].IsTouched() || inputs[1].IsTouched();
}

}  // namespace lumenfold
