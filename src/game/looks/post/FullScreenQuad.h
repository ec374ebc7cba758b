#pragma once

#include "host/render/Prop.h"
#include "host/render/QuadDeck.h"

namespace lumenfold {

/// A prop that shows a whole texture over the whole screen, in a layer without a camera.
struct FullScreenQuad {
    static constexpr double kDepth = 1.0;

    explicit FullScreenQuad(Vec2 screenSize) {
        Cover(screenSize);
        prop.setDeck(&quad);
        prop.setLocation(0.0, 0.0, kDepth);
    }

    void Cover(Vec2 screenSize) {
        const Vec2 half = screenSize * 0.5;
        quad.rect = {-half.x, -half.y, half.x, half.y};
    }

    host::QuadDeck quad;
    host::Prop prop;
};

}  // namespace lumenfold
