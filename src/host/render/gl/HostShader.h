#pragma once

#include <memory>

#include "host/render/Shader.h"

namespace lumenfold::host {

/// The host's own shader for one kind of drawing.
std::shared_ptr<Shader> makeHostShader(BuiltinShader kind);

}  // namespace lumenfold::host
