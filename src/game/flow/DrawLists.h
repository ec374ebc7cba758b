#pragma once

#include "game/flow/Modules.h"

namespace lumenfold {

namespace host {
class Canvas;
}

/// Draws by hand what the current game state shows in the game layer beside its props.
void DrawGameState(const Modules& game, host::Canvas& canvas);

}  // namespace lumenfold
