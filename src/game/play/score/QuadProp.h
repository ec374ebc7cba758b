#pragma once

#include "host/render/Layer.h"
#include "host/render/Prop.h"

namespace lumenfold {

/// A plain rectangle of the health box.
class QuadProp : public host::Prop {
public:
    /// Hidden. `unitSquare` is a deck that fills the square from (0, 0) to (1, 1).
    void Init(const host::Deck& unitSquare, host::Layer& layer) {
        setDeck(&unitSquare);
        setVisible(false);
        layer.insertProp(*this);
    }

    /// Opaque, whatever the colour's alpha.
    void Show(const Rect& area, Color color) {
        setLocation(area.x0, area.y0);
        setScale(area.width(), area.height());
        setColor(color.withAlpha(1.0));
        setVisible(true);
    }
};

}  // namespace lumenfold
