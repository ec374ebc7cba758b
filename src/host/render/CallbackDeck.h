#pragma once

#include <functional>

#include "host/render/Deck.h"

namespace lumenfold::host {

/// A deck that the application draws by hand. The callback runs in every frame, with or without a
/// display, and may change, add and remove props, those of the layer being drawn too.
class CallbackDeck final : public Deck {
public:
    void draw(Canvas& canvas, const Prop& /*prop*/) const override {
        if (callback) {
            callback(canvas);
        }
    }

    std::optional<Box> bounds(int /*index*/) const override {
        return Box{{rect.x0, rect.y0, 0.0}, {rect.x1, rect.y1, 0.0}};
    }

    std::function<void(Canvas&)> callback;
    Rect rect;
};

}  // namespace lumenfold::host
