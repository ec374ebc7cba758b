/*
 * Passes drawing and bounds on to the deck, with bounds set on the prop taking precedence. The
 * destructor unlinks the prop, so its layer is not left pointing at it.
 */
#include "host/render/Prop.h"

#include "host/render/Layer.h"

namespace lumenfold::host {

Prop::Prop() = default;

Prop::~Prop() {
    removeFromLayer();
}

std::optional<Box> Prop::bounds() const {
    if (mBounds || !mDeck) {
        return mBounds;
    }
    return mDeck->bounds(mIndex);
}

std::optional<Box> Prop::worldBounds() const {
    const std::optional<Box> own = bounds();
    if (!own) {
        return std::nullopt;
    }
    const Matrix toWorld = localToWorld();
    const Vec3 first = toWorld.transformPoint(own->min);
    // Starts from a real corner, as a box begun at the origin would wrongly include it.
    Box box{first, first};
    for (const double x : {own->min.x, own->max.x}) {
        for (const double y : {own->min.y, own->max.y}) {
            for (const double z : {own->min.z, own->max.z}) {
                // A rotation can make any of the eight corners the outermost, so two would not do.
                box = box.including(toWorld.transformPoint({x, y, z}));
            }
        }
    }
    return box;
}

void Prop::removeFromLayer() {
    if (mLayer != nullptr) {
        mLayer->removeProp(*this);
    }
}

void Prop::draw(Canvas& canvas) const {
    if (mDeck) {
        mDeck->draw(canvas, *this);
    }
}

}  // namespace lumenfold::host
