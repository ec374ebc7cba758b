/*
 * Answers whether two props overlap and how large a group of props is, treating a prop without
 * bounds as absent rather than as a point.
 */
#include "library/assets/PropBounds.h"

#include "base/Math.h"
#include "host/render/Prop.h"

namespace lumenfold::CVCommon {

bool overlaps(const host::Prop* a, const host::Prop* b) {
    if (!a || !b) {
        return false;
    }
    const std::optional<Box> first = a->bounds();
    const std::optional<Box> second = b->bounds();
    return first && second && Math::overlaps(first->xy(), second->xy());
}

std::optional<Box> aggregateWorldBounds(std::span<const host::Prop* const> props) {
    if (props.empty()) {
        return Box{};
    }
    std::optional<Box> total;
    for (const host::Prop* prop : props) {
        if (const std::optional<Box> bounds = prop->worldBounds()) {
            // The first box found seeds the total, so the origin is not drawn into it.
            total = total.value_or(*bounds).including(bounds->min).including(bounds->max);
        }
    }
    return total;
}

}  // namespace lumenfold::CVCommon
