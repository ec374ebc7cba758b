/*
 * Keeps props in a doubly linked list threaded through the props themselves, converts points
 * between window and world, and sorts the props for drawing. Insertion and removal keep the links,
 * both ends and the count in step. From `beginDrawing` to `endDrawing` the layer also refers to
 * the caller's list of turns, which must not be resized or destroyed meanwhile, so that a removed
 * prop can be struck from it.
 */
#include "host/render/Layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Math.h"
#include "host/render/Prop.h"

namespace lumenfold::host {
namespace {

/// How far before and behind the plane z = 0 a layer without a camera sees.
constexpr double kFlatDepth = 1e6;

}  // namespace

Layer::Layer(std::string debugName) : debugName(std::move(debugName)) {}

Layer::~Layer() {
    clear();
}

void Layer::insertProp(Prop& prop) {
    if (prop.mLayer == this) {
        return;
    }
    // The old list must be left before the links are overwritten, or its neighbours would still
    // point to this prop.
    prop.removeFromLayer();
    prop.mLayer = this;
    prop.mPreviousInLayer = mLastProp;
    (mLastProp != nullptr ? mLastProp->mNextInLayer : mFirstProp) = &prop;
    mLastProp = &prop;
    ++mPropCount;
}

void Layer::removeProp(Prop& prop) {
    if (prop.mLayer != this) {
        return;
    }
    Prop* previous = std::exchange(prop.mPreviousInLayer, nullptr);
    Prop* next = std::exchange(prop.mNextInLayer, nullptr);
    (previous != nullptr ? previous->mNextInLayer : mFirstProp) = next;
    (next != nullptr ? next->mPreviousInLayer : mLastProp) = previous;
    prop.mLayer = nullptr;
    --mPropCount;

    // The turn is emptied, not erased, so the other turns keep their places under a drawing loop
    // that is still running.
    if (const auto turn = std::ranges::find(mTurns, &prop, &Turn::prop); turn != mTurns.end()) {
        turn->prop = nullptr;
    }
}

void Layer::clear() {
    while (mFirstProp != nullptr) {
        removeProp(*mFirstProp);
    }
}

std::vector<Prop*> Layer::props() const {
    std::vector<Prop*> props;
    for (Prop* prop = mFirstProp; prop != nullptr; prop = prop->mNextInLayer) {
        props.push_back(prop);
    }
    return props;
}

Matrix Layer::worldToView() const {
    if (!viewport) {
        return {};
    }
    if (camera) {
        return camera->worldToView(*viewport);
    }
    // Before the viewport's own matrix applies, a z of 500000 becomes -0.5, towards the -1 that
    // `windowToRay` takes as nearest.
    return viewport->unitsToView() * Matrix::compose({}, {}, {1.0, 1.0, -1.0 / kFlatDepth});
}

Ray Layer::windowToRay(Vec2 windowPoint) const {
    const Vec2 size = viewport ? viewport->size : Vec2{1.0, 1.0};
    // In a viewport of 200 by 100 the point (50, 25) becomes (-0.5, 0.5). The y axis is flipped
    // because window points count downwards.
    const Vec2 inView{2.0 * windowPoint.x / size.x - 1.0, 1.0 - 2.0 * windowPoint.y / size.y};
    const Matrix viewToWorld = worldToView().inverse();
    const Vec3 nearest = viewToWorld.project({inView, -1.0});
    return {nearest, Math::normalize3D(viewToWorld.project({inView, 1.0}) - nearest)};
}

Vec2 Layer::worldToWindow(Vec3 point) const {
    const Vec2 size = viewport ? viewport->size : Vec2{1.0, 1.0};
    const Vec3 inView = worldToView().project(point);
    return {(1.0 + inView.x) * 0.5 * size.x, (1.0 - inView.y) * 0.5 * size.y};
}

void Layer::beginDrawing(std::vector<Turn>& turns) {
    // Hidden props get a turn too, since a draw callback may show one that comes after it.
    turns.clear();
    for (const Prop* prop = mFirstProp; prop != nullptr; prop = prop->mNextInLayer) {
        // A key that compares with nothing would break the sort.
        const double key = sortKey(*prop);
        turns.push_back({std::isnan(key) ? 0.0 : key, static_cast<int>(turns.size()), prop});
    }
    const auto comesFirst = [](const Turn& a, const Turn& b) {
        return a.key != b.key ? a.key < b.key : a.insertion < b.insertion;
    };
    // Insertion numbers break every tie, so the order is the same although this sort is not
    // stable. Props that are in order already skip it.
    if (!std::ranges::is_sorted(turns, comesFirst)) {
        std::ranges::sort(turns, comesFirst);
    }
    mTurns = turns;
}

double Layer::sortKey(const Prop& prop) const {
    if (sortMode == SortMode::PriorityAscending) {
        return prop.priority();
    }
    const double depth = prop.worldLocation().z + prop.priority();
    // A z of 2 with priority 1 gives the key 3, or -3 when descending, so that one ascending sort
    // serves both modes.
    return sortMode == SortMode::ZAscending ? depth : -depth;
}

}  // namespace lumenfold::host
