#pragma once

#include <optional>
#include <vector>

#include "base/Rect.h"
#include "base/Watch.h"

namespace lumenfold::host {

class Canvas;
class Prop;

/// Something drawable that any number of props can show. A deck with several entries draws the one
/// of the prop's index, counted from 1, and nothing for an index that it lacks.
class Deck : public Watchable {
public:
    virtual ~Deck() = default;

    virtual void draw(Canvas& canvas, const Prop& prop) const = 0;

    /// The extent of an entry in model space, if it has one.
    virtual std::optional<Box> bounds(int /*index*/) const { return std::nullopt; }

protected:
    /// The entry of an index from 1, or null.
    template <typename Entry>
    static const Entry* entryAt(const std::vector<Entry>& entries, int index) {
        return index >= 1 && index <= std::ssize(entries) ? entries.data() + (index - 1) : nullptr;
    }
};

}  // namespace lumenfold::host
