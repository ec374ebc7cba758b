#pragma once

#include <span>

#include "playtest/players/auto/Chord.h"
#include "playtest/players/auto/Eyes.h"

namespace lumenfold::playtest {

struct BeamMove {
    Chord goal;
    /// Both sticks are let go and pushed anew, so that the beam gets there without a sweep. There
    /// is no other way in between two scratches that lie on the same side of it.
    bool isJump = false;
};

/// Where the beam should go next: to the target that is quickest to reach without coming near a
/// scratch, or else just out of harm's way. Meant to be asked anew on every pass.
BeamMove planBeam(const Chord& beam, double thumbSpeed, std::span<const SeenNote> targets,
                  std::span<const SeenNote> scratches);

}  // namespace lumenfold::playtest
