/*
 * Draws two mirrored bars from one shared white quad, applying each change of size, colour or
 * visibility to both.
 */
#include "game/screens/common/BarPair.h"

#include "game/Constants.h"
#include "host/render/Layer.h"
#include "library/assets/Graphics.h"

namespace lumenfold {
namespace {

constexpr double kBarZ = 1.0;

}  // namespace

void BarPair::Init(CVCommon::Graphics& graphics, std::string_view typeName) {
    mDeck.texture = graphics.loadTexture("White", /*async=*/true);
    // The quad is two units across, so a prop's scale is its half size: a scale of 3 by 1 gives a
    // bar 6 wide and 2 high.
    mDeck.rect = {-1.0, -1.0, 1.0, 1.0};
    for (host::Prop& bar : mProps) {
        // Both props refer to this object's own deck, which must stay in place while they are in
        // use.
        bar.setDeck(&mDeck);
        bar.setTypeName(typeName);
        bar.setColor(Constants::LetterboxColor);
    }
    Place(0.0, 0.0);
}

void BarPair::Place(double x, double distance) {
    mProps[0].setLocation(x, -distance, kBarZ);
    mProps[1].setLocation(x, distance, kBarZ);
}

void BarPair::SetHalfSize(Vec2 halfSize) {
    for (host::Prop& bar : mProps) {
        bar.setScale(halfSize.x, halfSize.y);
    }
}

void BarPair::SetVisible(bool visible) {
    for (host::Prop& bar : mProps) {
        bar.setVisible(visible);
    }
}

void BarPair::InsertInto(host::Layer& layer) {
    for (host::Prop& bar : mProps) {
        layer.insertProp(bar);
    }
}

}  // namespace lumenfold
