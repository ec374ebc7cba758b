#pragma once

#include <cstddef>

namespace lumenfold::playtest {

class Session;

/// What a game holds at one moment, of the things that a leak would pile up.
struct Holdings {
    static Holdings of(const Session& session);

    int props = 0;
    int effects = 0;
    /// Of the whole process.
    std::size_t heapBytes = 0;
};

}  // namespace lumenfold::playtest
