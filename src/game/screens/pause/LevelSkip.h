#pragma once

#include "game/Constants.h"

namespace lumenfold {

/// Whether the pause offers the next track: outside full mix, on a level that was completed before
/// and is not the last.
inline bool CanSkipLevel(const Constants& constants) {
    const bool isEarned = constants.MaxCompletedLevel >= constants.CurrentGameLevel &&
                          constants.CurrentGameLevel != Constants::NumGameLevels;
    return !constants.FullMixMode && (isEarned || constants.AllowSkipAllLevels);
}

}  // namespace lumenfold
