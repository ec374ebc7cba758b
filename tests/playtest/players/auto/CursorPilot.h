#pragma once

#include <array>

#include "playtest/players/auto/Eyes.h"
#include "playtest/players/auto/Skill.h"

namespace lumenfold::playtest {

/// Plays point notes, the oldest first. A cursor with nowhere to go fidgets, because the game
/// pauses when both rest.
class CursorPilot {
public:
    explicit CursorPilot(const Skill& skill) : mSkill(skill) {}

    /// The sticks for a pass. The cursors are in radii of the ring.
    std::array<Vec2, 2> steer(const View& view, const std::array<Vec2, 2>& cursors);

private:
    Vec2 approach(Vec2 cursor, const SeenNote& note) const;

    Skill mSkill;
    /// Reversed on every pass.
    Vec2 mFidget{0.6, 0.0};
};

}  // namespace lumenfold::playtest
