/*
 * Turns mouse events into strokes. The button handler only queues clicks; `_tickInput` replays
 * them in order once per frame, moving the pointer to each click's place before it presses or
 * releases. A press starts at most one stroke, movement updates it, and a release completes it.
 * Cancelling empties `rStroke`, so the release that still follows finds nothing to do.
 */
#include <utility>

#include "host/Host.h"
#include "tools/geoedit/AddPointStroke.h"
#include "tools/geoedit/CreatePolygonStroke.h"
#include "tools/geoedit/GeoEdit.h"
#include "tools/geoedit/MovePointStroke.h"

namespace lumenfold::tools {
namespace {

std::optional<CVCommon::PointIndex> within(std::optional<CVCommon::Geo::Hit> hit, double reach) {
    // Compares squares to avoid a root; with a reach of 5, a squared distance of 25 still counts.
    return hit && hit->distanceSquared <= reach * reach ? std::optional(hit->pointIndex)
                                                        : std::nullopt;
}

}  // namespace

void GeoEdit::listenToPointer() {
    host::InputDevices& input = mUses.host.input;
    mPointer = input.pointer.position();
    input.pointer.onButton = [this, &input](host::MouseButton button, bool down) {
        if (button == host::MouseButton::Left) {
            // The keys are noted now, because they may be up again by the time the tick handles
            // the click.
            mClicks.push_back({.isPress = down,
                               .position = input.pointer.position(),
                               .isAltDown = input.keyboard.isDown(host::keys::kAlt),
                               .isControlDown = input.keyboard.isDown(host::keys::kControl)});
        }
    };
}

void GeoEdit::_tickInput() {
    for (const Click& click : std::exchange(mClicks, {})) {
        movePointer(click.position);
        if (click.isPress) {
            press(click);
        } else {
            release();
        }
    }
    // Catches movement since the last click, or all of it if there was none.
    movePointer(mUses.host.input.pointer.position());
}

void GeoEdit::movePointer(Vec2 position) {
    // The position is stored even without a stroke, as `release` reads it from `mPointer`.
    if (std::exchange(mPointer, position) != position && rStroke) {
        rStroke->update(mView->rayToUV(position));
        rebuild();
    }
}

void GeoEdit::press(const Click& click) {
    const Stroke::Dependencies uses{*rGeo, mErrorMarks, *this};
    const int frame = mView->frame();
    const Vec2 at = mView->rayToUV(click.position);
    const auto point = within(rGeo->closestPoint(frame, at), MAX_POINT_DIST);
    const auto segment = within(rGeo->closestSegment(frame, at), MAX_SEGMENT_DIST);
    const std::optional<int> polygon = rGeo->findPolygon(frame, at);

    // The nearest kind of target wins: point, then segment, then area. Control passes over the
    // point, so that a new one can be added close to it.
    if (point && !click.isControlDown) {
        if (click.isAltDown) {
            rGeo->requestRemovePoint(*this, *point);
        } else {
            rStroke = std::make_unique<MovePointStroke>(uses, *point, at);
        }
    } else if (segment) {
        rStroke = std::make_unique<AddPointStroke>(uses, *segment, at);
    } else if (polygon.has_value() == click.isAltDown) {
        // A polygon in the open, or with Alt a hole in the one under the pointer.
        rStroke = std::make_unique<CreatePolygonStroke>(uses, frame, at, polygon);
        // The square is in the geometry from the press on, and would otherwise stay unseen until
        // the pointer moved.
        rebuild();
    }
}

void GeoEdit::release() {
    // After a request the outline keeps showing the preview until the host's call comes.
    if (const auto stroke = std::move(rStroke);
        stroke && !stroke->complete(mView->rayToUV(mPointer))) {
        rebuild();
    }
}

void GeoEdit::cancelStroke() {
    // Emptied before the stroke is told, so it can't be cancelled twice.
    if (const auto stroke = std::move(rStroke)) {
        stroke->cancel();
        rebuild();
    }
}

}  // namespace lumenfold::tools
