/*
 * Turns a description table into a shader definition and hands it to a shader object that its
 * users share. Loading, reloading one key and reloading all end in the same build step, which asks
 * the data cache for the description, reads the sources and defines the shader last. A failure on
 * the way is logged and leaves the object untouched. Since the description comes through the
 * cache, clearing has to come before building.
 */
#include "library/assets/ShaderLibrary.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Log.h"
#include "host/core/Files.h"
#include "library/assets/DataCache.h"
#include "library/assets/DescriptionFields.h"
#include "library/assets/File.h"

namespace lumenfold::CVCommon {
namespace {

using host::ShaderDefinition;

constexpr std::string_view kCacheType = "shader";

// File numbers count from 1 in the description and from 0 in a program. The defaults 1 and 2 thus
// become sources 0 and 1. With two files a 3 fails the whole list, so no program can point past
// the sources.
Result<std::vector<ShaderDefinition::Program>> readPermutations(const Value& perms, int fileCount) {
    std::vector<ShaderDefinition::Program> programs;
    for (const Value& perm : perms.items()) {
        const int vertexFile = perm["iVertexFile"].integerOr(1);
        const int fragmentFile = perm["iFragmentFile"].integerOr(2);
        if (std::min(vertexFile, fragmentFile) < 1 ||
            std::max(vertexFile, fragmentFile) > fileCount) {
            return Failure{"a permutation names a file that tShaderFiles lacks"};
        }
        programs.push_back({.vertexSource = vertexFile - 1,
                            .fragmentSource = fragmentFile - 1,
                            .features = readTexts(perm["tFeatures"])});
    }
    if (programs.empty()) {
        return Failure{"tPerms is missing or empty"};
    }
    return programs;
}

}  // namespace

std::shared_ptr<SharedShader> ShaderLibrary::loadShader(std::string_view path) {
    const std::string_view key = getNormalizedAssetPath(path);
    return acquire(key, [&] {
        auto shader = std::make_shared<SharedShader>(std::string(path));
        build(*shader, key);
        return shader;
    });
}

void ShaderLibrary::reloadShaderData(std::string_view key, bool clearCache) {
    if (const auto shader = find(key)) {
        if (clearCache) {
            // The cache is cleared by type and not by key, so this is not limited to the one
            // shader.
            mDataCache.clear(kCacheType);
        }
        build(*shader, key);
    }
}

void ShaderLibrary::reloadAllShaders() {
    mLog.Trace(TT_Info, "Reloading all shaders!");
    mDataCache.clear(kCacheType);
    // The listed keys are normalized already and go to the build as they are. Building neither
    // adds nor removes an entry, so the loop stays valid.
    for (const auto& [key, shader] : all()) {
        build(*shader, key);
    }
}

void ShaderLibrary::unloadShader(std::string_view path) {
    release(getNormalizedAssetPath(path));
}

Result<std::string> ShaderLibrary::loadShaderSource(std::string_view fileName) const {
    return mFile.files().read(mFile.getAssetPath(fileName));
}

void ShaderLibrary::build(host::Shader& shader, std::string_view key) const {
    const std::string path = mFile.getAssetPath(key);
    const Value description = mDataCache.getData(kCacheType, path + ".shd");
    if (!description.isTable()) {
        mLog.Print(TT_Error, "Failed to load shader at ", key, path);
        return;
    }
    Result<ShaderDefinition> definition = readDefinition(description, key);
    if (!definition) {
        mLog.Print(TT_Error, "Failed to load shader at ", key, path, definition.reason());
        return;
    }
    shader.define(*std::move(definition));
}

Result<ShaderDefinition> ShaderLibrary::readDefinition(const Value& description,
                                                       std::string_view key) const {
    ShaderDefinition definition;
    std::vector<std::string> fileNames;
    if (description["tShaderFiles"].isTable()) {
        fileNames = readTexts(description["tShaderFiles"]);
        const Value& permutations = description["tShaderPermutations"];
        // The number of files must be known by now, because each permutation is checked against
        // it.
        auto programs =
            readPermutations(permutations["tPerms"], static_cast<int>(fileNames.size()));
        if (!programs) {
            return programs.failure();
        }
        definition.programs = *std::move(programs);
        definition.features = readTexts(permutations["tFeatures"]);
    } else {
        // The vertex shader comes first and the fragment shader second; the single program added
        // below keeps its default members.
        fileNames = {description["sVertexShader"].textOr(""),
                     description["sFragmentShader"].textOr("")};
        definition.programs.emplace_back();
    }

    for (const std::string& fileName : fileNames) {
        // The folder of the key is put straight before the name, with no separator added here.
        Result<std::string> source =
            loadShaderSource(fmt::format("{}{}", File::stripFileName(key), fileName));
        if (!source) {
            return Failure{fmt::format("\"{}\": {}", fileName, source.reason())};
        }
        // Programs refer to sources by position, so the order of the names must be kept. A file
        // that cannot be read ends the whole read, as skipping it would shift those after it.
        definition.sources.push_back(*std::move(source));
    }

    definition.attributes = readTexts(description["tVertexAttributes"]);
    for (const Value& uniform : description["tUniforms"].items()) {
        // A uniform whose type yields no constant is left out, while the rest of the shader is
        // still built.
        if (const auto type = readConstant<host::ShaderValueType>(uniform["type"], mLog, key)) {
            definition.uniforms.push_back({.name = uniform["sName"].textOr(""),
                                           .type = *type,
                                           .value = readNumbers(uniform["value"])});
        }
    }
    return definition;
}

}  // namespace lumenfold::CVCommon
