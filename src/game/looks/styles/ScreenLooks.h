#pragma once

#include "game/looks/frame/Look.h"

// The looks of everything that is not a level. They have one phase, and nothing in them is
// animated.

namespace lumenfold {

/// The title and the menu: an orange ring over a dark grey grid.
struct PostStateLow_Intro final : Look {
    explicit PostStateLow_Intro(LookStage& stage);
};

/// Violet over a charge field. Only `OverrideVisualStyle` reaches it.
struct PostStateLow_GameOver final : Look {
    explicit PostStateLow_GameOver(LookStage& stage);
};

/// The game-over screen, the records, the credits and how to play: a palette on plain black.
struct PostStateLow_Leaderboards final : Look {
    explicit PostStateLow_Leaderboards(LookStage& stage);
};

}  // namespace lumenfold
