/*
 * Chooses a menu item by laying the beam, the line between the two sticks, across its note. Each
 * pass starts with the sticks held apart, and that stands unless the menu shows a usable note. The
 * note is the wanted item if its page is open, or else the one that leads to that page.
 */
#include "playtest/players/MenuChooser.h"

#include <algorithm>
#include <limits>

#include "base/Math.h"
#include "playtest/Session.h"

namespace lumenfold::playtest {
namespace {

// A line has no front or back, so half a turn is enough: from -90 to 85 degrees in steps of 5.
constexpr int kDirectionsTried = 36;

/// The direction of the line through `target` that stays farthest from the other notes.
Vec2 clearestDirection(const Bit& target, std::span<const Bit> notes) {
    Vec2 best;
    double bestClearance = -1.0;
    for (int i = 0; i < kDirectionsTried; ++i) {
        const Vec2 direction = Vec2::polar(Math::pi * i / kDirectionsTried - Math::halfPi);
        double clearance = std::numeric_limits<double>::max();
        for (const Bit& note : notes) {
            if (note.IsEnabled() && &note != &target) {
                // The direction has length 1, so the cross product is the note's distance from the
                // line.
                const double distance = Math::cross(direction, note.StartPos() - target.StartPos());
                clearance = std::min(clearance, std::abs(distance));
            }
        }
        if (clearance > bestClearance) {
            best = direction;
            bestClearance = clearance;
        }
    }
    return best;
}

}  // namespace

void MenuChooser::act(Session& session) {
    auto& sticks = session.host.input.pad.sticks;
    sticks = {Vec2{-1.0, 0.0}, Vec2{1.0, 0.0}};

    const MenuSelection wayToPage =
        mItem.page == mMenuDepthOptions ? mMenuSelectionOptions : mMenuSelectionMenu;
    const std::span<const Bit> notes = session.game.play.patterns.Bits();
    const Bit& note = notes[static_cast<int>(isOnPage(session) ? mItem.selection : wayToPage) - 1];
    const Vec2 point = note.StartPos() / session.game.constants.GameRingRadius;
    // A point inside the unit circle also keeps the square root below from going negative.
    if (session.game.constants.GameState != GameStateMenu || !note.IsEnabled() ||
        Math::length(point) >= 1.0) {
        return;
    }
    const Vec2 direction = clearestDirection(note, notes);
    // The sticks go where the line meets the unit circle. For the point (0.6, 0.3) and the
    // direction (0, -1), the middle is (0.6, 0), half the chord is 0.8 long, and the sticks are
    // (0.6, 0.8) and (0.6, -0.8).
    const Vec2 middle = point - direction * Math::dot(point, direction);
    const Vec2 halfChord = direction * std::sqrt(1.0 - Math::lengthSquared(middle));
    sticks = {middle - halfChord, middle + halfChord};
}

bool MenuChooser::isOnPage(const Session& session) const {
    return session.game.constants.GameState == GameStateMenu &&
           session.game.rules.States().Menu().Depth() == mItem.page;
}

}  // namespace lumenfold::playtest
