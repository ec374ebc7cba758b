#pragma once

#include "base/Math.h"

namespace lumenfold::playtest {

/// How well the automatic player plays. By default, as well as the game allows.
struct Skill {
    /// The seconds by which what it sees of the notes is out of date.
    double reactionTime = 0.0;
    /// The radians by which a stick may point beside where it is meant to.
    double stickError = 0.0;
    /// Radians a second. The game follows a stick at 5 at most.
    double thumbSpeed = 4.8;
    /// The seconds for which it leaves a new target alone, and only dodges.
    double hesitation = 0.0;
    /// It goes for the scratches first.
    bool isCareless = false;
};

/// Someone who knows the game and has ordinary hands.
constexpr Skill kPerson{
    .reactionTime = 0.25, .stickError = Math::toRadians(5.0), .thumbSpeed = 3.5};

}  // namespace lumenfold::playtest
