#pragma once

#include <array>
#include <string_view>

#include "host/render/Prop.h"
#include "host/render/QuadDeck.h"

namespace lumenfold {

namespace CVCommon {
class Graphics;
}

/// Two black bars that mirror each other above and below the screen's centre. They are in no layer
/// until their owner inserts them.
class BarPair {
public:
    /// `typeName` is what the census of props calls them; it must outlive them.
    void Init(CVCommon::Graphics& graphics, std::string_view typeName = {});
    /// The bars' centres go to (x, -distance) and (x, distance).
    void Place(double x, double distance);
    void SetHalfSize(Vec2 halfSize);
    void SetVisible(bool visible);
    void InsertInto(host::Layer& layer);

    const std::array<host::Prop, 2>& Props() const { return mProps; }

private:
    host::QuadDeck mDeck;
    std::array<host::Prop, 2> mProps;
};

}  // namespace lumenfold
