#pragma once

#include <array>
#include <cstdint>

#include "base/Random.h"
#include "playtest/players/Player.h"

namespace lumenfold::playtest {

/// Holds, sweeps, flicks and drops the sticks without a look at the screen.
class RandomThumbs final : public Player {
public:
    explicit RandomThumbs(std::uint64_t seed) : mRandom(seed) {}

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

    Random mRandom;
    std::array<Gesture, 2> mGestures;
};

/// One of the values, each as likely as the others.
const auto& pickOne(Random& random, const auto& values) {
    return values[random.between(0, static_cast<int>(values.size()) - 1)];
}

}  // namespace lumenfold::playtest
