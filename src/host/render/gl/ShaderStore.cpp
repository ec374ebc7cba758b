/*
 * Compiles the permutations of a shader when it is first looked up or has changed, and picks the
 * one that fits a material best. Results are kept by the shader's address, so entries of destroyed
 * shaders have to go before a lookup, or a new shader at the same address could meet an old entry.
 */
#include "host/render/gl/ShaderStore.h"

#include <algorithm>

#include <fmt/core.h>

namespace lumenfold::host {

void ShaderStore::dropOutdated() {
    std::erase_if(mShaders, [](const auto& entry) { return entry.second.original.expired(); });
}

const Program* ShaderStore::find(const Shader& shader, const Material& material) {
    Compiled& compiled = mShaders[&shader];
    if (compiled.revision != shader.revision()) {
        compile(shader, compiled);
    }
    const auto isAskedFor = [&material](const std::string& name) { return material.asksFor(name); };
    const Program* best = nullptr;
    for (const Program& program : compiled.programs) {
        // A program without features passes for any material and so serves as the fallback. If {A}
        // and {A, B} both pass, the second wins; among equals the first stays.
        if (std::ranges::all_of(program.features(), isAskedFor) &&
            (best == nullptr || program.features().size() > best->features().size())) {
            best = &program;
        }
    }
    return best;
}

void ShaderStore::compile(const Shader& shader, Compiled& compiled) {
    compiled.original = shader.shared_from_this();
    // Set before compiling, so that a broken definition is tried and logged once, not at each
    // lookup. After a failure the earlier programs stay in use.
    compiled.revision = shader.revision();
    std::vector<Program> programs;
    for (const ShaderDefinition::Program& permutation : shader.definition().programs) {
        Result<Program> program = Program::compile(shader.definition(), permutation);
        if (!program) {
            mLog.Trace(TT_Error, fmt::format("Failed to compile shader {}: {}", shader.debugName(),
                                             program.reason()));
            return;
        }
        programs.push_back(std::move(*program));
    }
    compiled.programs = std::move(programs);
}

}  // namespace lumenfold::host
