#pragma once

#include <string>
#include <vector>

#include "builder/Files.h"
#include "builder/art/Image.h"

namespace lumenfold::content {

/// Many drawings on one texture, and where each lies.
struct Atlas {
    struct Frame {
        /// With ".png" behind it, as the frame table spells it.
        std::string name;
        Image source;
        /// The part of the source that goes into the atlas.
        Area kept;
        /// Stored a quarter turn clockwise.
        bool rotated = false;
        std::optional<Area> place;
    };

    /// What the frame table calls the image.
    std::string texture;
    Image image;
    /// All placed, in the byte order of their names.
    std::vector<Frame> frames;
};

/// Draws, trims and packs the SVG files that lie directly in a folder; those in its subfolders are
/// parts for them to use. An optional "layout.lua" overrides what is worked out (docs/content.md).
Result<Atlas> packAtlas(const Path& folder);

/// The data document that the sprite-sheet loader reads.
std::string frameTableOf(const Atlas& atlas);

}  // namespace lumenfold::content
