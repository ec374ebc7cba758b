/*
 * Records the notes and waiting slices on each pass, and hands out an older record with its notes
 * moved on to the present. Ages and velocities come from comparing successive records, so look()
 * must run exactly once a pass.
 */
#include "playtest/players/auto/Eyes.h"

#include <algorithm>

#include "game/Constants.h"
#include "game/play/patterns/PatternManager.h"

namespace lumenfold::playtest {
namespace {

/// Gives `note` its age and velocity, if it was there a pass ago.
void recognise(SeenNote& note, const View& before, double step) {
    const auto old = std::ranges::find(before.notes, note.id, &SeenNote::id);
    // A change of kind or a rise in untilLive means another note under the same id, which starts
    // at age 0 without velocity.
    if (old != before.notes.end() && old->kind == note.kind && old->untilLive >= note.untilLive) {
        note.age = old->age + step;
        note.velocity = (note.position - old->position) / step;
    }
}

}  // namespace

View Eyes::look(const PatternManager& patterns, const Constants& constants) {
    mViews.push_back(glance(patterns, constants));
    const auto lag = [&] { return static_cast<double>(mViews.size() - 1) * constants.FrameStep; };
    // Keeps the shortest lag that covers the reaction time: for 0.25 s and a step of 0.02 s, 0.26
    // s. Until enough passes are stored, the front is the initial empty view.
    while (mViews.size() > 1 && lag() - constants.FrameStep >= mReactionTime) {
        mViews.pop_front();
    }

    // A copy, so the stored positions stay as they were seen.
    View view = mViews.front();
    for (SeenNote& note : view.notes) {
        note.position = note.positionIn(lag());
        note.untilLive = std::max(note.untilLive - lag(), 0.0);
    }
    return view;
}

View Eyes::glance(const PatternManager& patterns, const Constants& constants) const {
    View view;
    for (const Bit& bit : patterns.Bits()) {
        if (!bit.IsEnabled() || bit.IsStruck()) {
            continue;
        }
        const double radius = bit.Type() == BitTypePoint ? bit.Width() : bit.HalfWidth();
        view.notes.push_back({.id = bit.Id(),
                              .kind = bit.Type(),
                              .position = bit.GetCurrentPos().xy() / constants.GameRingRadius,
                              .radius = radius / constants.GameRingRadius,
                              .untilLive = std::max(bit.EnterTimer(), 0.0),
                              .cursors = bit.PointCount()});
        // The new view is not stored yet, so the back is still the previous pass.
        recognise(view.notes.back(), mViews.back(), constants.FrameStep);
    }
    for (const Slice& slice : patterns.Slices()) {
        if (slice.IsWaiting()) {
            view.slices.push_back(slice.Angle());
        }
    }
    return view;
}

}  // namespace lumenfold::playtest
