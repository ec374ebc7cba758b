#pragma once

#include <array>
#include <cstdint>

#include "base/Random.h"
#include "base/Vec2.h"
#include "playtest/players/Player.h"

namespace lumenfold::playtest {

/// Does anything at any moment: holds, sweeps, flicks and drops the sticks, presses buttons and
/// back, and resizes the window. A press of back that would close the game does not close it.
class RandomPlayer final : public Player {
public:
    explicit RandomPlayer(std::uint64_t seed) : mRandom(seed) {}

    void act(Session& session) override;

private:
    /// What one thumb does until it gets another idea.
    struct Gesture {
        int passesLeft = 0;
        double angle = 0.0;
        /// Radians a pass.
        double turn = 0.0;
        double deflection = 0.0;
    };

    Gesture drawGesture();
    /// True about once in that many seconds.
    bool happens(double everySeconds);

    Random mRandom;
    std::array<Gesture, 2> mGestures;
};

}  // namespace lumenfold::playtest
