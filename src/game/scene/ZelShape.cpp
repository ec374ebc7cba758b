/*
 * Wraps an optional shape prop, whose presence is what marks the slot as used. The operations
 * reach it through `Prop`, which throws when the slot is free.
 */
#include "game/scene/ZelShape.h"

#include <stdexcept>

#include "host/render/Layer.h"

namespace lumenfold {
namespace {

constexpr int kDefaultSides = 16;
/// Keeps a decoration at depth 0 behind what is played with.
constexpr double kSetBack = 1.0;

}  // namespace

void ZelShape::CreateProp(host::Layer& layer, const host::Deck& shapeDeck) {
    // `emplace` destroys a prop that is still there before it makes the new one.
    native::ShapeProp& prop = mProp.emplace();
    prop.setDeck(&shapeDeck);
    prop.SetNumSides(kDefaultSides);
    prop.SetRadii(0.0, 1.0);
    prop.SetDrawMode(native::ShapeProp::DrawModeArc);
    prop.setBlendMode(host::kBlendAlpha);
    layer.insertProp(prop);
}

void ZelShape::SetType(native::DrawMode mode, int sides) {
    Prop().SetDrawMode(mode);
    Prop().SetNumSides(sides);
}

void ZelShape::SetPosition(Vec3 position) {
    const double halfDepth = position.z * 0.5;
    // A depth of 10 puts the shape at 5 and the prop at 4; a depth of 0 puts the prop at -1. The
    // prop keeps its own x and y, so only the shape moves across the screen.
    Prop().setLocation(Prop().location().xy(), halfDepth - kSetBack);
    Prop().SetPosition({position.xy(), halfDepth});
}

native::ShapeProp& ZelShape::Prop() {
    RequireUse();
    return *mProp;
}

const native::ShapeProp& ZelShape::Prop() const {
    RequireUse();
    return *mProp;
}

void ZelShape::RequireUse() const {
    if (!mProp) {
        throw std::logic_error("The shape is not in use");
    }
}

}  // namespace lumenfold
