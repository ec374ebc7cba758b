#pragma once

#include "game/play/InputVisuals.h"
#include "game/play/charges/ChargeManager.h"
#include "game/play/patterns/PatternManager.h"
#include "game/play/ring/GameRing.h"
#include "game/play/score/OpponentScore.h"
#include "game/play/score/Score.h"

namespace lumenfold {

struct Scene;

namespace CVCommon {
struct Library;
}
namespace host {
struct Core;
}

/// Owns the modules of play and ties them together. It initialises none of them: start-up does, in
/// its own order. Other modules take the members that they need, not the whole.
struct Play {
    /// All of it must outlive play. The constructor only keeps the references, so the two
    /// interfaces may stand for modules that are made later.
    struct Dependencies {
        host::Core& core;
        CVCommon::Library& library;
        Constants& constants;
        native::CVZel& zel;
        AudioManager& audio;
        Scene& scene;
        PlayScreens& screens;
        PlayAchievements& achievements;
        /// Null where the platform has none.
        host::GameService* gameService = nullptr;
    };

    explicit Play(const Dependencies& uses);

    Score score;
    GameRing ring;
    ChargeManager charges;
    InputVisuals inputVisuals;
    PatternManager patterns;
    OpponentScore opponentScore;
};

}  // namespace lumenfold
