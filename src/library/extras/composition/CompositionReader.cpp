/*
 * Reads the compositions of a level's XML into a `LevelModule`. Each layer goes by its type to one
 * reader: shapes give the collision, footage gives entities, and nested compositions give
 * sub-modules, of which only the source and placement are noted here. A layer that fails is logged
 * and left out while the rest are still read, and the false result reports the gap. The height and
 * sort nudge are set anew for each composition, before its layers, because the layer readers
 * depend on them.
 */
#include "library/extras/composition/CompositionReader.h"

#include <string_view>

#include <fmt/core.h>

#include "base/Text.h"
#include "library/extras/composition/XmlLevel.h"

namespace lumenfold::CVCommon {
namespace {

constexpr double kNudgePerLayer = 5.0;

// With pugixml a missing attribute, or a null element, gives an empty text and not a null pointer,
// so callers need no test of their own.
std::string_view textOf(pugi::xml_node element, const char* attribute) {
    return element.attribute(attribute).value();
}

std::optional<double> numberOf(pugi::xml_node element, const char* attribute) {
    return parseNumber(textOf(element, attribute));
}

std::optional<int> integerOf(pugi::xml_node element, const char* attribute) {
    const std::optional<double> number = numberOf(element, attribute);
    return number ? Value(*number).integer() : std::nullopt;
}

/// Of several groups of one name the last holds. Null when there is none.
pugi::xml_node findGroup(pugi::xml_node layer, std::string_view name) {
    pugi::xml_node found;
    for (const pugi::xml_node group : layer.children("group")) {
        if (textOf(group, "name") == name) {
            found = group;
        }
    }
    return found;
}

/// The first property of a type that has children, or null.
pugi::xml_node findFilledProperty(pugi::xml_node parent, std::string_view type) {
    for (const pugi::xml_node property : parent.children("property")) {
        // An empty property of the right type does not end the search; a later one with children
        // is still found.
        if (textOf(property, "type") == type && hasChildElements(property)) {
            return property;
        }
    }
    return {};
}

std::vector<pugi::xml_node> findVertices(pugi::xml_node contents) {
    pugi::xml_node step = contents;
    // Goes one level down per type. Where a level is missing the step is null, a null node has no
    // children, and the result is an empty list.
    for (const std::string_view type : {"Shape_1", "Contents", "Path_1"}) {
        step = findFilledProperty(step, type);
    }
    const auto vertices = step.child("property").child("key").children("vertice");
    return {vertices.begin(), vertices.end()};
}

std::optional<std::string_view> findImagePath(pugi::xml_node layer) {
    std::optional<std::string_view> path;
    for (const pugi::xml_node source : layer.children("source")) {
        // `empty` tells that the attribute is missing, not that its text is empty. The last source
        // that has the attribute wins.
        if (!source.attribute("path").empty()) {
            path = textOf(source, "path");
        }
    }
    return path;
}

}  // namespace

// Text and comments inside an element don't count as children here.
bool hasChildElements(pugi::xml_node element) {
    const auto isElement = [](pugi::xml_node node) { return node.type() == pugi::node_element; };
    return !element.find_child(isElement).empty();
}

bool CompositionReader::read(pugi::xml_node root) {
    bool isComplete = true;
    for (const pugi::xml_node composition : root.children("composition")) {
        // `&=` does not stop at a false value, so the compositions after a failed one are still
        // read.
        isComplete &= readComposition(composition);
    }
    return isComplete;
}

bool CompositionReader::readComposition(pugi::xml_node composition) {
    const std::optional<double> width = numberOf(composition, "width");
    // With an override, the composition's own height is not looked at and may be missing.
    const std::optional<double> height =
        mOverrideHeight ? mOverrideHeight : numberOf(composition, "height");
    if (!width || !height) {
        mLog.Trace(TT_Error, fmt::format("{}: a composition has no size", mModule.source));
        return false;
    }
    // The first composition sets the module's size. The layers of a later one still go into the
    // same module.
    if (mModule.width) {
        mLog.Print(TT_Warning, "Multiple compositions in level", mModule.source);
    } else {
        mModule.width = *width / kPixelDensity;
        mModule.height = *height / kPixelDensity;
    }

    // Stays in the units of the document, unlike the module's height, which is divided by the
    // pixel density.
    mHeight = *height;
    mSortNudge = 0.0;
    bool isComplete = true;
    for (const pugi::xml_node layer : composition.children("layer")) {
        if (const Result<> outcome = readLayer(layer); !outcome) {
            mLog.Trace(TT_Error, fmt::format("{}: the layer \"{}\" is left out: {}", mModule.source,
                                             textOf(layer, "name"), outcome.reason()));
            isComplete = false;
        }
        // Counts layers that were left out or ignored too, so a layer's nudge depends on its place
        // alone: the third has 10, even if the second failed.
        mSortNudge += kNudgePerLayer;
    }
    return isComplete;
}

Result<> CompositionReader::readLayer(pugi::xml_node layer) {
    const std::string_view type = textOf(layer, "type");
    if (type == "Shape") {
        return readShape(layer);
    }
    if (type == "Footage") {
        return readFootage(layer);
    }
    if (type == "Composition") {
        return readNested(layer);
    }
    // Layers of other types are passed over without counting as failures.
    return {};
}

Result<> CompositionReader::readShape(pugi::xml_node layer) {
    // Here the transform may be missing; footage and nested compositions fail without one. A later
    // shape replaces what an earlier one set.
    if (!findGroup(layer, "Transform").empty()) {
        const Result<LayerTransform> transform = transformOf(layer);
        if (!transform) {
            return transform.failure();
        }
        mModule.collision.transform = *transform;
    }
    if (const pugi::xml_node contents = findGroup(layer, "Contents")) {
        mModule.collision.keys = findVertices(contents);
    }
    return {};
}

Result<> CompositionReader::readFootage(pugi::xml_node layer) {
    const std::optional<int> index = integerOf(layer, "index");
    const std::optional<double> width = numberOf(layer, "width");
    const std::optional<double> height = numberOf(layer, "height");
    if (!index || !width || !height) {
        return Failure{"it lacks its index, width or height"};
    }
    const std::optional<std::string_view> imagePath = findImagePath(layer);
    if (!imagePath) {
        return Failure{"it has no source"};
    }
    const Result<LayerTransform> transform = transformOf(layer);
    if (!transform) {
        return transform.failure();
    }
    // The layer's index is the key, so a later layer with the same index replaces the earlier one.
    mModule.entities[*index] = {
        .sortNudge = mSortNudge,
        .sourceWidth = *width,
        .sourceHeight = *height,
        .transform = *transform,
        .bitmapName = XmlLevel::getSpriteName(textOf(layer, "name"), *imagePath),
    };
    return {};
}

Result<> CompositionReader::readNested(pugi::xml_node layer) {
    const std::string_view source = textOf(layer, "source");
    if (source.empty()) {
        return Failure{"it has no source"};
    }
    const Result<LayerTransform> transform = transformOf(layer);
    if (!transform) {
        return transform.failure();
    }
    // Added only after the checks, so a failed layer leaves no sub-module behind. The module lives
    // on the heap, so the reference does not depend on where the list keeps its pointers.
    LevelModule& nested = *mModule.subModules.emplace_back(std::make_unique<LevelModule>());
    nested.source = source;
    nested.sortNudge = mSortNudge;
    nested.transform = *transform;
    nested.transform.position += mModule.offset;
    const Vec3 position = nested.transform.position;
    // The nudge is taken off because `sortNudge` holds it separately. With a position of (100, 50,
    // 12), an anchor of (30, 20) and a nudge of 10, the offset is (70, 30, 2).
    nested.offset = {position.xy() - transform->anchor.value().xy(), position.z - mSortNudge};
    return {};
}

Result<LayerTransform> CompositionReader::transformOf(pugi::xml_node layer) const {
    const pugi::xml_node group = findGroup(layer, "Transform");
    if (!group) {
        return Failure{"it has no \"Transform\" group"};
    }
    return readTransform(group, mHeight, mModule.transform);
}

}  // namespace lumenfold::CVCommon
