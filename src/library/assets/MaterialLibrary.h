#pragma once

#include <map>
#include <vector>

#include "base/Value.h"
#include "host/render/Material.h"
#include "library/assets/ShaderLibrary.h"
#include "library/assets/TextureLibrary.h"

namespace lumenfold::CVCommon {

/// A material made from a description, with the references that it holds. Its user may change what
/// it has as a `host::Material`; the rest only the library writes.
struct LoadedMaterial final : host::Material {
    /// The key of its description.
    std::string path;
    std::shared_ptr<SharedShader> heldShader;
    /// The main texture and those of the shader values.
    std::vector<std::shared_ptr<SharedTexture>> textures;
};

/// The materials. Each load makes a new one, so that its user can set values of its own; they are
/// listed by key so that a changed ".material" file reaches them all.
class MaterialLibrary {
public:
    struct Dependencies {
        const Log& log;
        const File& file;
        DataCache& dataCache;
        TextureLibrary& textures;
        ShaderLibrary& shaders;
    };

    using Materials =
        std::map<std::string, std::vector<std::shared_ptr<LoadedMaterial>>, std::less<>>;

    explicit MaterialLibrary(const Dependencies& uses) : mUses(uses) {}

    const Materials& all() const { return mMaterials; }

    /// Never null: a material whose description cannot be read is logged and keeps its defaults.
    std::shared_ptr<LoadedMaterial> loadMaterial(std::string_view path);
    /// Refills a material. One whose description cannot be read stays as it is.
    void reloadMaterial(LoadedMaterial& material, bool clearCache);
    /// Refills every material that was made from the key, but none that only inherits from it.
    void reloadMaterials(std::string_view key);
    /// Gives back the material's shader and textures. Null, and a material that is not loaded, are
    /// ignored.
    void unloadMaterial(const host::Material* material);

    /// A description merged over those of its parents. Absent, after an error line, when one of
    /// them is missing or they form a cycle.
    Value loadMaterialData(std::string_view key, bool clearCache) const;

private:
    Value mergeWithParents(std::string_view key, std::vector<std::string>& children) const;
    void applyShader(LoadedMaterial& material, const Value& data) const;
    void applyRenderState(LoadedMaterial& material, const Value& data) const;
    void applyShaderValues(LoadedMaterial& material, const Value& data) const;
    std::shared_ptr<SharedTexture> holdTexture(LoadedMaterial& material, const Value& path) const;
    void dropShader(LoadedMaterial& material) const;
    void dropTextures(const std::vector<std::shared_ptr<SharedTexture>>& textures) const;

    Dependencies mUses;
    Materials mMaterials;
};

}  // namespace lumenfold::CVCommon
