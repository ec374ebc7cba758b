/*
 * Turns material documents into live materials and refills them in place on reload. A document is
 * first merged with its chain of parents, then shader, textures, render state, shader values and
 * permutation are applied from the result. loadMaterial makes a new object on each call, and
 * mMaterials lists the live ones by normalised path so that a file change can reach them. A
 * material owns at most one reference to a shader and one for each entry in its textures, which
 * unloadMaterial gives back.
 */
#include "library/assets/MaterialLibrary.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "library/assets/DataCache.h"
#include "library/assets/DescriptionFields.h"
#include "library/assets/File.h"
#include "library/assets/MaterialMerge.h"

namespace lumenfold::CVCommon {
namespace {

using host::ShaderValueType;

constexpr std::string_view kCacheType = "material";

void applyPermutation(host::Material& material, const Value& permutation) {
    material.flags = readTexts(permutation["tFlags"]);
    material.switches.clear();
    // The name stands at 1 and the option at 2, as these pairs count from 1.
    for (const Value& pair : permutation["tSwitches"].items()) {
        material.switches.push_back({.name = pair[1].textOr(""), .option = pair[2].textOr("")});
    }
}

}  // namespace

std::shared_ptr<LoadedMaterial> MaterialLibrary::loadMaterial(std::string_view path) {
    auto material = std::make_shared<LoadedMaterial>();
    material->path = getNormalizedAssetPath(path);
    // Listed before it is filled: if the document can't be read, the material keeps its defaults,
    // but a later change of the file still reaches it.
    mMaterials[material->path].push_back(material);
    reloadMaterial(*material, false);
    return material;
}

void MaterialLibrary::reloadMaterial(LoadedMaterial& material, bool clearCache) {
    const Value data = loadMaterialData(material.path, clearCache);
    // Nothing has been touched yet, so a document that fails to load leaves the material as it
    // was.
    if (!data.isTable()) {
        return;
    }
    applyShader(material, data);

    // New references are taken before the old ones go, so that no texture in use is read again.
    const auto previous = std::exchange(material.textures, {});
    // Without sTexture, material.texture is cleared only if it is among the textures that this
    // library held for the material. One that was set from outside stays.
    if (data["sTexture"].isText()) {
        material.texture = holdTexture(material, data["sTexture"]);
    } else if (std::find(previous.begin(), previous.end(), material.texture) != previous.end()) {
        material.texture = nullptr;
    }
    applyRenderState(material, data);
    applyShaderValues(material, data);
    applyPermutation(material, data["tShaderPermutation"]);
    dropTextures(previous);
}

void MaterialLibrary::reloadMaterials(std::string_view key) {
    if (const auto found = mMaterials.find(key); found != mMaterials.end()) {
        for (const auto& material : found->second) {
            reloadMaterial(*material, true);
        }
    }
}

void MaterialLibrary::unloadMaterial(const host::Material* material) {
    // Only an address is given, so the lists are searched one by one. Null or an unknown material
    // matches nothing and is ignored.
    for (auto entry = mMaterials.begin(); entry != mMaterials.end(); ++entry) {
        auto& materials = entry->second;
        const auto found = std::find_if(materials.begin(), materials.end(),
                                        [&](const auto& live) { return live.get() == material; });
        if (found != materials.end()) {
            dropShader(**found);
            dropTextures(std::exchange((*found)->textures, {}));
            materials.erase(found);
            if (materials.empty()) {
                // This makes entry and materials invalid, hence the return right after.
                mMaterials.erase(entry);
            }
            return;
        }
    }
}

Value MaterialLibrary::loadMaterialData(std::string_view key, bool clearCache) const {
    if (clearCache) {
        // The clearing goes by type and not by key, so that the parents are read anew as well.
        mUses.dataCache.clear(kCacheType);
    }
    std::vector<std::string> children;
    return mergeWithParents(key, children);
}

Value MaterialLibrary::mergeWithParents(std::string_view key,
                                        std::vector<std::string>& children) const {
    const std::string path = mUses.file.getDataPath(key);
    // children holds the keys from the first material up to this one. If A names B as its parent
    // and B names A, the list grows to A, B, and the third call finds A and gives up.
    if (std::find(children.begin(), children.end(), key) != children.end()) {
        mUses.log.Print(TT_Error, "Failed to load material at ", key, path,
                        "its parents form a cycle");
        return {};
    }
    const Value document = mUses.dataCache.getData(kCacheType, path + ".material");
    if (!document.isTable()) {
        mUses.log.Print(TT_Error, "Failed to load material at ", key, path);
        return {};
    }
    Value parent;
    if (const auto parentPath = document["sParentMaterial"].text()) {
        children.emplace_back(key);
        parent = mergeWithParents(getNormalizedAssetPath(*parentPath), children);
        // One unreadable ancestor fails the whole chain, so no material is built from half its
        // data.
        if (!parent.isTable()) {
            return {};
        }
    }
    return mergeMaterialData(parent, document);
}

void MaterialLibrary::applyShader(LoadedMaterial& material, const Value& data) const {
    const std::optional<std::string_view> path = data["sShader"].text();
    // The same shader keeps its reference, so it is not unloaded and loaded again.
    if (path && material.heldShader && material.heldShader->path == getNormalizedAssetPath(*path)) {
        return;
    }
    dropShader(material);
    if (path) {
        material.heldShader = mUses.shaders.loadShader(*path);
    } else {
        mUses.log.Print(TT_Error, "Material needs a shader! ", material.path);
    }
    material.shader = material.heldShader;
}

// Each field is written on every call, with a default where the document has nothing usable, so an
// entry removed from a document doesn't leave its old value behind.
void MaterialLibrary::applyRenderState(LoadedMaterial& material, const Value& data) const {
    const Log& log = mUses.log;
    const std::string& path = material.path;
    const host::Material defaults;

    // A tColor of 0.5, 0.2 gives 0.5, 0.2, 1, 1, and a missing one gives all ones.
    const auto [red, green, blue, alpha] = readNumbers(data["tColor"], 1.0);
    material.color = {red, green, blue, alpha};
    material.cullMode =
        readConstant<host::CullMode>(data["cullMode"], log, path).value_or(defaults.cullMode);
    material.depthTest =
        readConstant<host::DepthTest>(data["depthTest"], log, path).value_or(defaults.depthTest);
    material.depthWrite = data["depthWrite"].flagOr(defaults.depthWrite);

    const auto source = readConstant<host::BlendFactor>(data["blendMode"][1], log, path);
    const auto destination = readConstant<host::BlendFactor>(data["blendMode"][2], log, path);
    // Both factors are needed: if one is missing or unknown, the whole default pair is used.
    material.blendMode =
        source && destination ? host::BlendMode{*source, *destination} : defaults.blendMode;
}

// Must run after reloadMaterial has emptied material.textures, since holdTexture appends the new
// references there.
void MaterialLibrary::applyShaderValues(LoadedMaterial& material, const Value& data) const {
    const auto typeOf = [&](const Value& entry) {
        return readConstant<ShaderValueType>(entry["type"], mUses.log, material.path);
    };

    material.shaderValues.clear();
    for (const Value& entry : data["tShaderValues"].items()) {
        const std::string name = entry["sName"].textOr("");
        const std::optional<ShaderValueType> type = typeOf(entry);
        if (type == ShaderValueType::Texture) {
            material.setShaderValue(name, holdTexture(material, entry["value"]));
        } else if (type) {
            material.setShaderValue(name, *type, readNumbers(entry["value"]));
        }
    }

    material.dynamicValues.clear();
    for (const Value& entry : data["tDynamicShaderValues"].items()) {
        if (const std::optional<ShaderValueType> type = typeOf(entry)) {
            material.dynamicValues.push_back({.name = entry["sName"].textOr(""), .type = *type});
        }
    }
}

std::shared_ptr<SharedTexture> MaterialLibrary::holdTexture(LoadedMaterial& material,
                                                            const Value& path) const {
    if (!path.isText()) {
        return nullptr;
    }
    // Each load adds one entry, even for a path that is already held, so dropTextures gives back
    // as many references as were taken.
    return material.textures.emplace_back(mUses.textures.loadTexture(*path.text(), true));
}

void MaterialLibrary::dropShader(LoadedMaterial& material) const {
    // The exchange empties heldShader first, so a second call does nothing, and the local pointer
    // keeps the path valid during the call.
    if (const auto shader = std::exchange(material.heldShader, nullptr)) {
        mUses.shaders.unloadShader(shader->path);
    }
}

void MaterialLibrary::dropTextures(
    const std::vector<std::shared_ptr<SharedTexture>>& textures) const {
    for (const auto& texture : textures) {
        mUses.textures.unloadTexture(texture->path);
    }
}

}  // namespace lumenfold::CVCommon
