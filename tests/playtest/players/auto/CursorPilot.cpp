#include "playtest/players/auto/CursorPilot.h"

#include <algorithm>
#include <functional>

namespace lumenfold::playtest {
namespace {

/// A cursor has arrived within this share of a note's radius, and is clear of it beyond the other.
constexpr double kArrived = 0.5;
constexpr double kClear = 1.5;

}  // namespace

std::array<Vec2, 2> CursorPilot::steer(const View& view, const std::array<Vec2, 2>& cursors) {
    mFidget = -mFidget;
    std::array sticks{mFidget, mFidget};

    std::vector<SeenNote> notes = view.notes;
    std::erase_if(notes, [this](const SeenNote& note) { return note.age < mSkill.hesitation; });
    std::ranges::stable_sort(notes, std::greater{}, &SeenNote::age);
    if (notes.empty()) {
        return sticks;
    }

    const SeenNote& first = notes[0];
    const auto distance = [&](std::size_t i) { return Math::distance(cursors[i], first.position); };
    const std::size_t nearer = distance(0) <= distance(1) ? 0 : 1;
    const std::size_t other = 1 - nearer;
    sticks[nearer] = approach(cursors[nearer], first);
    if (first.cursors == 2) {
        sticks[other] = approach(cursors[other], first);
    } else if (notes.size() > 1) {
        sticks[other] = approach(cursors[other], notes[1]);
    } else if (distance(other) < first.radius * kClear) {
        // A note for one cursor does not burst under two.
        sticks[other] = Vec2::polar((cursors[other] - first.position).angle());
    }
    return sticks;
}

Vec2 CursorPilot::approach(Vec2 cursor, const SeenNote& note) const {
    const auto [direction, distance] = Math::normalizeGetLength(note.position - cursor);
    return distance > note.radius * kArrived ? direction : mFidget;
}

}  // namespace lumenfold::playtest
