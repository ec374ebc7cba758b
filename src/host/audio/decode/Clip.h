#pragma once

#include <string>
#include <vector>

#include "base/Result.h"
#include "host/audio/Format.h"

namespace lumenfold::host {

/// A sound that is decoded whole.
struct Clip {
    static Result<Clip> load(const std::string& systemPath);

    std::vector<Frame> frames;
    int sampleRate = kSampleRate;
};

}  // namespace lumenfold::host
