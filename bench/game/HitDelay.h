#pragma once

namespace lumenfold::bench {

/// The blocks that the mixer mixes after the game has played a hit, up to the first in which it
/// can be heard: the most of all kinds of hit.
int measureHitDelay();

}  // namespace lumenfold::bench
