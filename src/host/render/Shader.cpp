/*
 * Keeps the latest definition and counts replacements, so programs built from an earlier one can
 * be recognised.
 */
#include "host/render/Shader.h"

namespace lumenfold::host {

Shader::Shader(std::string debugName) : mDebugName(std::move(debugName)) {}

Shader::~Shader() = default;

void Shader::define(ShaderDefinition definition) {
    mDefinition = std::move(definition);
    ++mRevision;
}

}  // namespace lumenfold::host
