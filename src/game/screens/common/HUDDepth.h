#pragma once

#include "game/scene/Stage.h"

namespace lumenfold {

/// The depth of the review's stars and of the faces of the pause hints.
inline double HUDPropZ(const Stage& stage) {
    return 0.039 * stage.mGameCameraZDistance;
}

/// The depth of those hints' shadows.
inline double HUDButtonZ(const Stage& stage) {
    return 0.037 * stage.mGameCameraZDistance;
}

}  // namespace lumenfold
