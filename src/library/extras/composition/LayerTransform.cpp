/*
 * Converts the properties of one "Transform" group from pixels and percent to the units of a
 * `LayerTransform`. Each element is looked up by type in a table, whose entry says how many
 * numbers to expect and how to store them in a draft. After the loop the position is adjusted to
 * the enclosing module. Unlisted types are skipped, absent ones leave the draft's defaults, and
 * the first bad value ends the read with a failure.
 */
#include "library/extras/composition/LayerTransform.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "base/Text.h"
#include "library/kiln/Util.h"

namespace lumenfold::CVCommon {
namespace {

constexpr Vec3 scaledBy(Vec3 vector, Vec3 scale) {
    return {vector.x * scale.x, vector.y * scale.y, vector.z * scale.z};
}

/// A transform as far as it has been read, with what its properties are measured against.
struct Draft : LayerTransform {
    double compositionHeight;
    Vec3 moduleScale;
};

struct Property {
    std::string_view type;
    /// 1 or 3. A single number arrives as the value's x.
    std::size_t numberCount;
    void (*apply)(Draft& draft, Vec3 value);
};

constexpr std::array<Property, 9> kProperties{{
    {"Position", 3,
     [](Draft& draft, Vec3 value) {
         // The file counts y downward from the top: at a height of 2048, a y of 1648 becomes (2048
         // - 1648) / 400 = 1 unit above the bottom.
         draft.position = Vec3{value.x, draft.compositionHeight - value.y, value.z} / kPixelDensity;
     }},
    {"Rotation", 1, [](Draft& draft, Vec3 value) { draft.rotation = Vec3(value.x, 0.0, 0.0); }},
    {"X_Rotation", 1, [](Draft& draft, Vec3 value) { draft.rotation.x += value.x; }},
    {"Y_Rotation", 1, [](Draft& draft, Vec3 value) { draft.rotation.y += value.x; }},
    {"Z_Rotation", 1, [](Draft& draft, Vec3 value) { draft.rotation.z += value.x; }},
    {"Orientation", 3, [](Draft& draft, Vec3 value) { draft.rotation += value; }},
    {"Scale", 3,
     [](Draft& draft, Vec3 value) { draft.scale = scaledBy(value, draft.moduleScale) * 0.01; }},
    {"Anchor_Point", 3, [](Draft& draft, Vec3 value) { draft.anchor = value / kPixelDensity; }},
    {"Opacity", 1, [](Draft& draft, Vec3 value) { draft.opacity = value.x / 100.0; }},
}};

std::optional<Vec3> parseNumbers(std::string_view text, std::size_t count) {
    const std::vector<std::string> fields = Util::split(text, ", ");
    if (fields.size() != count) {
        return std::nullopt;
    }
    // Places beyond `count` stay zero, so a lone "30" becomes (30, 0, 0).
    std::array<double, 3> numbers{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<double> number = parseNumber(fields[i]);
        if (!number) {
            return std::nullopt;
        }
        numbers.at(i) = *number;
    }
    return Vec3{numbers[0], numbers[1], numbers[2]};
}

}  // namespace

Result<LayerTransform> readTransform(const pugi::xml_node& group, double compositionHeight,
                                     const LayerTransform& module) {
    // The explicit zero anchor makes the result carry one even when the group has no
    // "Anchor_Point".
    Draft draft{{.anchor = Vec3{}}, compositionHeight, module.scale};
    for (const pugi::xml_node element : group.children("property")) {
        const std::string_view type = element.attribute("type").value();
        const auto* property = std::ranges::find(kProperties, type, &Property::type);
        if (property == kProperties.end()) {
            continue;
        }
        const std::optional<Vec3> value =
            parseNumbers(element.child("key").attribute("value").value(), property->numberCount);
        if (!value) {
            return Failure{fmt::format("its \"{}\" has no proper value", type)};
        }
        property->apply(draft, *value);
    }
    // Scales about the module's anchor, after the loop because "Position" may come anywhere in the
    // group. With anchor 1 and scale 2, a coordinate of 3 becomes (3 - 1) * 2 + 1 = 5.
    if (module.anchor) {
        draft.position = scaledBy(draft.position - *module.anchor, module.scale) + *module.anchor;
    }
    return LayerTransform(draft);
}

}  // namespace lumenfold::CVCommon
