#pragma once

#include "host/render/Layer.h"
#include "host/render/Prop.h"

namespace lumenfold::CVCommon {

struct LevelEntity;

/// The sprite of one footage layer. Its colour is premultiplied: (o, o, o, o) is white at the
/// opacity o.
struct EntityProp final : host::Prop {
    void draw(host::Canvas& canvas) const override;

    /// As loaded.
    Vec3 origPos;
    Vec3 origScale;
    /// What a 3D view projects; change these to move or rescale the entity.
    Vec3 curPos;
    Vec3 curScale;
    /// The main layer of the load, even when the prop lies in the foreground layer.
    Watch<host::Layer> mainLayer;
    LevelEntity* entity = nullptr;
};

}  // namespace lumenfold::CVCommon
