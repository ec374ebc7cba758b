#pragma once

#include <string_view>

#include "builder/Files.h"
#include "builder/sound/Mastering.h"
#include "builder/sound/Score.h"

namespace lumenfold::content {

/// Has Csound play `score` on the instruments of `orchestra`, with scratch files in `folder`. A
/// failure holds Csound's own messages.
Result<Recording> perform(const Score& score, std::string_view orchestra, const Path& folder);

}  // namespace lumenfold::content
