#pragma once

#include <optional>

#include "base/Result.h"
#include "base/Vec3.h"

namespace pugi {
class xml_node;
}

namespace lumenfold::CVCommon {

/// The pixels of a composition to one world unit.
inline constexpr double kPixelDensity = 400.0;

/// Where a layer lies, in world units: y upward from the composition's bottom edge, z away from
/// the viewer.
struct LayerTransform {
    Vec3 position;
    /// In degrees.
    Vec3 rotation;
    Vec3 scale{1.0, 1.0, 1.0};
    /// Every transform that was read from a file has one.
    std::optional<Vec3> anchor;
    double opacity = 1.0;
};

/// Reads a "Transform" group of a composition that is `compositionHeight` pixels high and is itself
/// placed by `module`. Fails for a property whose value is missing or malformed.
Result<LayerTransform> readTransform(const pugi::xml_node& group, double compositionHeight,
                                     const LayerTransform& module);

}  // namespace lumenfold::CVCommon
