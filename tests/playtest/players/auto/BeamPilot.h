#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "playtest/players/auto/Chord.h"
#include "playtest/players/auto/Eyes.h"
#include "playtest/players/auto/Skill.h"

namespace lumenfold {
class Charge;
}

namespace lumenfold::playtest {

/// Plays the beam: sweeps, holds and dodges with both sticks at the rim, and throws the first
/// charge for slices. It never lets go for long enough to pause the game.
class BeamPilot {
public:
    /// Takes hold of the charges where they are.
    BeamPilot(const Skill& skill, const std::array<Charge, 2>& charges);

    /// The sticks for a pass of `step` seconds. `mustThrow` asks for a throw without any slice.
    std::array<Vec2, 2> steer(const View& view, bool mustThrow, double step);

    /// The sticks that leave the beam where it is.
    std::array<Vec2, 2> hold() const;

private:
    /// False while both sticks are let go for a jump.
    bool sweep(const View& view, double step);
    bool jump(const Chord& goal, double step);
    std::vector<SeenNote> chooseTargets(const View& view) const;
    /// A note that the beam has passed is not gone back to before the eyes can tell of a miss.
    void expectHits(const std::vector<SeenNote>& targets, const Chord& from);
    /// False once the stick is let go.
    bool flick(const View& view, double step);

    Skill mSkill;
    const Charge& mThrowingCharge;
    /// Where the thumbs mean to be.
    Chord mBeam;
    double mTime = 0.0;
    /// By a note's id, the time until which it counts as struck.
    std::map<int, double> mStruckUntil;

    struct Flick {
        /// 1 is clockwise.
        double sense = 1.0;
        int passes = 0;
    };
    std::optional<Flick> mFlick;
    /// The passes for which a jump has been the plan.
    int mJumpPasses = 0;
};

}  // namespace lumenfold::playtest
