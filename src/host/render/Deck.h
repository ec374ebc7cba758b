#pragma once

#include <optional>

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
};

}  // namespace lumenfold::host
