#pragma once

#include <memory>

#include "library/kiln/ObjectType.h"

namespace lumenfold::CVCommon {

/// The schema of a ".particles" document. Its defaults are those of the particle runtime.
std::shared_ptr<CVKiln::ObjectType> makeParticleSchema();

}  // namespace lumenfold::CVCommon
