#pragma once

#include "game/screens/common/Lettering.h"

namespace lumenfold {

class AudioManager;
class Leaderboard;

/// What either way of entering initials needs.
struct EntryDependencies {
    Constants& constants;
    AudioManager& audio;
    Stage& stage;
    const ZelFont& font;
    Leaderboard& leaderboard;

    Lettering ToLettering() const { return {constants, stage, font}; }
};

}  // namespace lumenfold
