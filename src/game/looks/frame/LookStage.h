#pragma once

#include "base/Random.h"
#include "game/looks/frame/PhaseStyle.h"

namespace lumenfold {

class InputVisuals;
class Log;
class Post;
class Score;
struct Constants;
struct Scene;

/// What the looks dress and read, and the one set-up that they all share.
struct LookStage {
    /// Writes the colours that the palette has, and publishes them.
    void SetPalette(const PhasePalette& palette) const;
    /// Switches on what the phase asks for besides its palette.
    void Dress(const PhaseStyle& phase) const;

    void SetWindBox(const WindBox& box) const;
    void SetWindDirection(const WindDirection& direction) const;

    const Log& log;
    const Constants& constants;
    Scene& scene;
    Post& post;
    Score& score;
    InputVisuals& inputVisuals;
    /// The looks' own generator: what they scatter never changes the course of a game.
    Random random{1};
};

}  // namespace lumenfold
