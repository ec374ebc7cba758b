#pragma once

#include <string>
#include <vector>

#include "base/Vec2.h"
#include "game/PlayKinds.h"

namespace lumenfold::content {

/// A pattern as it is authored. Places are in radii of the ring, with y downward, and times are
/// seconds at speed 1.
struct Pattern {
    struct Record {
        BitType kind = BitTypeGood;
        double delay = 0.0;
        double lifetime = 0.0;
        /// Of a note.
        Vec2 start = {};
        Vec2 destination = {};
        /// Of a slice.
        int sector = 0;
    };

    static constexpr int kNumSectors = 16;

    /// The image of the pattern under a new name. `signs` holds -1 for each axis to be reversed.
    Pattern mirrored(std::string newName, Vec2 signs) const;

    /// The file that the game reads.
    std::string text() const;

    std::string name;
    double length = 0.0;
    std::vector<Record> records = {};
};

}  // namespace lumenfold::content
