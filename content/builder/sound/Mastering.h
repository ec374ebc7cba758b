#pragma once

#include <span>
#include <vector>

#include "base/Result.h"
#include "builder/sound/Score.h"

namespace lumenfold::content {

using Recording = std::vector<host::Frame>;

/// The integrated loudness in LUFS, or minus infinity for silence. A sound shorter than the meter's
/// window is measured with silence after it.
double measureLoudness(std::span<const host::Frame> sound);

/// Levels and limits the performance of `score`, and cuts it into one recording for each section.
/// Any two sections that may follow one another meet without a step in the waveform. Fails for a
/// section that is silent.
Result<std::vector<Recording>> master(const Score& score, Recording performance);

}  // namespace lumenfold::content
