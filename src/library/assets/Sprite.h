#pragma once

#include <string>
#include <variant>

#include "host/render/Prop.h"

namespace lumenfold::CVCommon {

class SpriteSheet;

/// A prop that shows one named frame of a sprite sheet.
struct Sprite final : host::Prop {
    /// The frame's name.
    std::string spritePath;
};

/// A sheet, the path of one to load, or neither.
using DeckReference = std::variant<std::monostate, const SpriteSheet*, std::string>;

/// The layer of new sprites, and the sheet of those that are given none.
struct LayerReference {
    LayerReference(host::Layer& layer, DeckReference deck = {})
        : layer(layer), deck(std::move(deck)) {}

    host::Layer& layer;
    DeckReference deck;
};

}  // namespace lumenfold::CVCommon
