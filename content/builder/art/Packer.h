#pragma once

#include <optional>
#include <vector>

#include "builder/art/Image.h"

namespace lumenfold::content {

/// Hands out the room of a square sheet.
class Packer {
public:
    /// `padding` is what `place` leaves free toward other areas and the edge.
    Packer(int size, int padding);

    /// Takes a given area. False where it leaves the sheet or touches one that is taken.
    bool reserve(const Area& area);

    /// Takes the topmost free area of a size, and of those the leftmost.
    std::optional<Area> place(int width, int height);

private:
    bool isFree(const Area& area) const;

    Area mSheet;
    int mPadding;
    std::vector<Area> mTaken;
};

}  // namespace lumenfold::content
