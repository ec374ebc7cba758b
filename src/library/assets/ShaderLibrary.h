#pragma once

#include "base/Result.h"
#include "base/Value.h"
#include "host/render/Shader.h"
#include "library/assets/AssetLibrary.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::CVCommon {

class DataCache;
class File;

struct SharedShader final : host::Shader, SharedAsset {
    using Shader::Shader;
};

/// The shaders, built from ".shd" descriptions. The files that one names lie beside it.
///
///     return {
///         sVertexShader = "Quad.vert", sFragmentShader = "Blur.frag",
///         tVertexAttributes = {"position", "uv", "color"},
///         tUniforms = {{sName = "g_fBlurWidth", type = "Float", value = 0.001}},
///     }
///
/// One with permutations has these two in place of the two file names:
///
///     tShaderFiles = {"Quad.vert", "Blur.frag"},
///     tShaderPermutations = {
///         tFeatures = {"WIDE"},
///         tPerms = {{iVertexFile = 1, iFragmentFile = 2},
///                   {iVertexFile = 1, iFragmentFile = 2, tFeatures = {"WIDE"}}},
///     },
class ShaderLibrary : public AssetLibrary<SharedShader> {
public:
    ShaderLibrary(const Log& log, const File& file, DataCache& dataCache)
        : mLog(log), mFile(file), mDataCache(dataCache) {}

    /// Never null: a shader that cannot be read is logged and has no programs.
    std::shared_ptr<SharedShader> loadShader(std::string_view path);
    /// Rebuilds a shader in place; one that cannot be read keeps what it has. A key that is not
    /// loaded is ignored.
    void reloadShaderData(std::string_view key, bool clearCache);
    void reloadAllShaders();
    /// A path that is not loaded is ignored.
    void unloadShader(std::string_view path);

    /// The text of a built asset.
    Result<std::string> loadShaderSource(std::string_view fileName) const;

private:
    void build(host::Shader& shader, std::string_view key) const;
    Result<host::ShaderDefinition> readDefinition(const Value& description,
                                                  std::string_view key) const;

    const Log& mLog;
    const File& mFile;
    DataCache& mDataCache;
};

}  // namespace lumenfold::CVCommon
