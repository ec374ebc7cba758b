#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "host/render/gl/Program.h"

namespace lumenfold::host {

/// The context's programs. A shader is compiled at its first use after each definition.
class ShaderStore {
public:
    explicit ShaderStore(Log& log) : mLog(log) {}

    /// Frees the programs of shaders that are gone. To be called before `find` whenever that may
    /// have happened.
    void dropOutdated();

    /// The shader's program with the most features of which the material asks for every one.
    const Program* find(const Shader& shader, const Material& material);

private:
    struct Compiled {
        std::weak_ptr<const Shader> original;
        /// Of the definition that was tried last, whether it compiled or not.
        int revision = 0;
        std::vector<Program> programs;
    };

    void compile(const Shader& shader, Compiled& compiled);

    Log& mLog;
    std::unordered_map<const Shader*, Compiled> mShaders;
};

}  // namespace lumenfold::host
