#pragma once

#include <vector>

#include "host/render/Device.h"
#include "host/render/draw/DrawList.h"

namespace lumenfold::host {

/// Counts, each once, what the layers and their props hold and what a frame was drawn with.
std::vector<Device::ObjectCount> takeCensus(const std::vector<Layer*>& layers,
                                            const DrawList& frame,
                                            const BuiltinShaders& builtinShaders);

}  // namespace lumenfold::host
