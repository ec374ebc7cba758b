#pragma once

#include "game/Constants.h"
#include "game/scene/Stage.h"

namespace lumenfold {

/// The size of the review's lines and stars, and of the small messages.
inline double ReviewLetterSize(const Constants& constants) {
    return constants.ValidDrawHeight / 15.0;
}

/// The depth of the stars and of the faces of the pause hints.
inline double HUDPropZ(const Stage& stage) {
    return 0.039 * stage.mGameCameraZDistance;
}

}  // namespace lumenfold
