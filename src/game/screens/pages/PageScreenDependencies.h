#pragma once

#include "game/screens/common/Lettering.h"

namespace lumenfold {

namespace host {
class Scheduler;
}

class AudioManager;
class TextManager;

/// What a screen needs that builds pages of text in a task of its own.
struct PageScreenDependencies {
    const Constants& constants;
    host::Scheduler& scheduler;
    AudioManager& audio;
    Stage& stage;
    const ZelFont& font;
    TextManager& text;

    Lettering ToLettering() const { return {.constants = constants, .stage = stage, .font = font}; }
};

}  // namespace lumenfold
