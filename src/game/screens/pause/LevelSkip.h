#pragma once

#include "game/Constants.h"

namespace lumenfold {

/// Whether the pause offers the next track: outside full mix, on a level that was completed before
/// and is not the last.
inline bool CanSkipLevel(const Constants& constants) {
    const bool isAllowed =
        constants.MaxCompletedLevel >= constants.CurrentGameLevel || constants.AllowSkipAllLevels;
    return isAllowed && !constants.FullMixMode &&
           constants.CurrentGameLevel < Constants::NumGameLevels;
}

}  // namespace lumenfold
