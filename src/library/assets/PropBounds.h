#pragma once

#include <optional>
#include <span>

#include "base/Rect.h"

namespace lumenfold::host {
class Prop;
}

namespace lumenfold::CVCommon {

/// Whether the props' own bounds, not those in the world, overlap in x and y. Edges that touch do
/// not, nor does a prop that is null or has no bounds.
bool overlaps(const host::Prop* a, const host::Prop* b);

/// The smallest box around the world bounds of the props: all zeros for no props, and empty when
/// none of them has bounds.
std::optional<Box> aggregateWorldBounds(std::span<const host::Prop* const> props);

}  // namespace lumenfold::CVCommon
