#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "base/Watch.h"
#include "library/extras/composition/EntityProp.h"
#include "library/extras/composition/LayerTransform.h"

namespace lumenfold::CVCommon {

/// One footage layer of a composition.
struct LevelEntity {
    /// Draws a later layer behind an earlier one of the same depth.
    double sortNudge = 0.0;
    /// The image's size as the composition declares it, in pixels.
    double sourceWidth = 0.0;
    double sourceHeight = 0.0;
    LayerTransform transform;
    /// The name of its frame.
    std::string bitmapName;
    /// Null when no sprite sheet holds the frame.
    std::unique_ptr<EntityProp> prop;
};

/// The path of a file's last shape layer.
struct LevelCollision {
    /// Its "vertice" elements, which last as long as the `XmlLevel` that loaded them.
    std::vector<pugi::xml_node> keys;
    std::optional<LayerTransform> transform;
};

/// What was loaded from one composition file. It owns its props and its nested compositions.
struct LevelModule : Watchable {
    /// The extent of a level without props runs backward between these bounds.
    static constexpr double kFarAway = 9999999.0;

    /// The path that it was loaded from.
    std::string source;
    LevelCollision collision;
    /// Those of this file, by their layer's index.
    std::map<int, LevelEntity> entities;
    /// In the order of their layers.
    std::vector<std::unique_ptr<LevelModule>> subModules;
    /// Those of this file, then those of each nested composition.
    std::vector<LevelEntity*> allEntities;

    /// Shifts everything in the file.
    Vec3 offset;
    LayerTransform transform;
    /// Of the layer that nests it.
    double sortNudge = 0.0;

    /// Of the file's first composition, in world units.
    std::optional<double> width;
    std::optional<double> height;
    /// The vertical extent of all props, nested ones too, leaving their rotation aside.
    double minY = kFarAway;
    double maxY = -kFarAway;
};

}  // namespace lumenfold::CVCommon
