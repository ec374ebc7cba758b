#pragma once

#include <string_view>

#include "game/looks/Looks.h"
#include "support/play/TestPlay.h"

namespace lumenfold::test {

/// Play with post-processing and the looks, initialised, and no look showing yet.
struct TestLooks : TestPlay {
    TestLooks() : TestLooks(Settings{}) {}
    explicit TestLooks(const Settings& settings);

    /// Sets up a phase of the look of that key, such as "level7".
    void show(std::string_view key, LookPhase phase = LookPhase::Start);

    /// Passes of the ambient layers and the look, each with its frame. Nothing is played, so the
    /// heartbeat and the intensity stay as the test has set them.
    void animate(int passes = 1);

    Looks looks;
    Post& post = looks.post;
    PostManager& manager = looks.manager;
};

}  // namespace lumenfold::test
