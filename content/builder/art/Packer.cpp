/*
 * Keeps a list of taken rectangles and finds room by trying a few corners instead of every pixel.
 * Areas are tested with a margin but recorded without it, so the gap between two neighbours is
 * counted once.
 */
#include "builder/art/Packer.h"

#include <algorithm>
#include <set>

namespace lumenfold::content {

Packer::Packer(int size, int padding) : mSheet{0, 0, size, size}, mPadding(padding) {}

bool Packer::reserve(const Area& area) {
    // The padding isn't asked for here, but a single pixel must stay free toward the edge and
    // other areas.
    if (!isFree(area.grown(1))) {
        return false;
    }
    mTaken.push_back(area);
    return true;
}

std::optional<Area> Packer::place(int width, int height) {
    // An area that can move neither up nor left rests against the edge or another area.
    std::set<int> lefts{mPadding};
    std::set<int> tops{mPadding};
    for (const Area& taken : mTaken) {
        lefts.insert(taken.right() + mPadding);
        tops.insert(taken.bottom() + mPadding);
    }
    // Sets run in ascending order, so the first fit is the topmost and then the leftmost. A taken
    // area ending at 100 offers 104 with a padding of 4.
    for (const int top : tops) {
        for (const int left : lefts) {
            const Area area{left, top, width, height};
            if (isFree(area.grown(mPadding))) {
                mTaken.push_back(area);
                return area;
            }
        }
    }
    return std::nullopt;
}

bool Packer::isFree(const Area& area) const {
    return mSheet.contains(area) &&
           std::none_of(mTaken.begin(), mTaken.end(),
                        [&](const Area& taken) { return taken.overlaps(area); });
}

}  // namespace lumenfold::content
