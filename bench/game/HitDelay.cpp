#include "game/HitDelay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/audio/EventSystem.h"
#include "playtest/Session.h"

namespace lumenfold::bench {
namespace {

constexpr std::array kHits{"Zelkan/SFX/NoteHit", "Zelkan/SFX/NoteHitChorus",
                           "Zelkan/SFX/ScratchHit", "Zelkan/SFX/Slice"};
/// 40 dB below full scale.
constexpr float kAudible = 0.01F;
/// Nearly eleven seconds, by which every sound has ended.
constexpr int kMostBlocks = 1000;

}  // namespace

int measureHitDelay() {
    playtest::Session session({.logSink = [](std::string_view) {}});
    session.finishStartUp();
    session.sound.events().queue().flush();

    // No pass runs from here on, so the game plays nothing of its own.
    bool isHeard = false;
    session.sound.setTap([&isHeard](std::span<const host::Frame> block) {
        isHeard = std::ranges::any_of(
            block, [](host::Frame frame) { return std::abs(frame.left) > kAudible; });
    });
    const auto mixBlock = [&session] {
        session.clock.waitUntil(session.clock.now() + host::toSeconds(host::kMaxBlockFrames));
        session.sound.update();
    };

    int mostBlocks = 0;
    for (const char* hit : kHits) {
        for (int block = 0; block < kMostBlocks; ++block) {
            mixBlock();
        }
        session.game.audio.PlaySound(hit);
        int blocks = 0;
        for (; !isHeard && blocks < kMostBlocks; ++blocks) {
            mixBlock();
        }
        mostBlocks = std::max(mostBlocks, blocks > 0 ? blocks : kMostBlocks);
    }
    return mostBlocks;
}

}  // namespace lumenfold::bench
