#pragma once

#include "base/Color.h"
#include "host/render/MeshDeck.h"
#include "host/render/Prop.h"

namespace lumenfold::tools {

/// A prop with a mesh of its own, drawn with a texture of one colour. On white, the colours of the
/// vertices show as they are.
class MeshProp final : public host::Prop {
public:
    using Primitive = host::MeshDeck::Primitive;

    explicit MeshProp(Primitive primitive, Color textureColor = kWhite);

    /// Appends vertices, which the primitive takes by twos or by threes.
    void add(Color color, std::initializer_list<Vec3> positions);

    host::MeshDeck meshDeck;
};

}  // namespace lumenfold::tools
