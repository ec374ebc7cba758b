#pragma once

#include "builder/Job.h"

namespace lumenfold::content {

/// Builds audio/:
/// - each `X.score` in music/ and effects/ is played on the instruments of studio/ and of `X.orc`,
///   and becomes one Ogg Vorbis file for each of its sections;
/// - the event project is copied.
Result<Jobs> planSounds(const Path& sources);

}  // namespace lumenfold::content
