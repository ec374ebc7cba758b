#pragma once

#include <cstdint>
#include <memory>

#include "base/Random.h"
#include "host/render/Display.h"
#include "playtest/players/Player.h"

namespace lumenfold::playtest {

/// Does anything at any moment. Chance alone would never get past the first level, so the sticks go
/// for a stretch each to random thumbs, to the automatic player, to the menu chooser or to nobody.
/// All the while it presses buttons and back, and resizes the window. A press of back that would
/// close the game does not close it.
class RandomPlayer final : public Player {
public:
    explicit RandomPlayer(std::uint64_t seed) : mRandom(seed) {}

    void act(Session& session) override;

private:
    void beginStretch(const Session& session);
    std::unique_ptr<Player> drawHands(const Session& session);
    host::PixelSize drawWindowSize();
    void fidget(Session& session);
    /// True about once in that many seconds, at a restlessness of 1.
    bool happens(double everySeconds);

    Random mRandom;
    /// Null while the sticks are let go.
    std::unique_ptr<Player> mHands;
    int mPassesLeft = 0;
    /// Scales how often anything but a stick is touched in this stretch.
    double mRestlessness = 1.0;
};

}  // namespace lumenfold::playtest
