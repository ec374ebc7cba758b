#pragma once

#include "game/play/notes/Slice.h"

namespace lumenfold::SliceFactory {

/// A slice that is switched off.
inline Slice NewSlice(const Constants& constants) {
    return Slice(constants);
}

}  // namespace lumenfold::SliceFactory
