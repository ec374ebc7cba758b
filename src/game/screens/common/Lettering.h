#pragma once

#include <string_view>

#include "game/Constants.h"
#include "game/scene/BlockWord.h"
#include "game/scene/Stage.h"

namespace lumenfold {

/// The depth on the UI layer of the screens' own letters and pictures: in front of the text lines
/// at rest, and behind those that have flown in.
inline constexpr double kScreenPropZ = 2.0;

/// A colour of the palette, to be read at the moment of its use: `constants.*slot`.
using PaletteSlot = Color Constants::*;

/// What it takes to put block letters on the UI layer.
struct Lettering {
    const Constants& constants;
    Stage& stage;
    const ZelFont& font;

    void Write(BlockWord& word, std::string_view text) const {
        word.Init(font, stage.mUILayer, text);
    }
};

}  // namespace lumenfold
