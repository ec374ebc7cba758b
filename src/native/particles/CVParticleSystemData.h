#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "native/particles/ParticleValues.h"

namespace lumenfold::host {
class Material;
class Texture;
}  // namespace lumenfold::host

namespace lumenfold::native {

struct LifeTables;

/// One particle description, shared by all the systems that play it. They follow a change at once.
class CVParticleSystemData {
public:
    static constexpr std::string_view MATERIAL = "MATERIAL";
    static constexpr std::string_view TEXTURE = "TEXTURE";

    CVParticleSystemData();
    ~CVParticleSystemData();

    void setDebugName(std::string name) { mDebugName = std::move(name); }
    const std::string& debugName() const { return mDebugName; }

    /// Sets every value back to its default: no material and no texture either.
    void resetValues();
    /// An unknown id, or a value of the wrong form, changes nothing and gives false.
    bool setValue(std::string_view id, const Value& value);
    /// The values of the ids `MATERIAL` and `TEXTURE`. The texture stands in for the material's.
    void setValue(std::shared_ptr<host::Material> material) { mMaterial = std::move(material); }
    void setValue(std::shared_ptr<host::Texture> texture) { mTexture = std::move(texture); }

    const ParticleValues& values() const { return mValues; }
    const host::Material* drawMaterial() const { return mMaterial.get(); }
    const host::Texture* drawTexture() const { return mTexture.get(); }
    /// Worked out at the first use after a change.
    const LifeTables& tables() const;

private:
    std::string mDebugName;
    ParticleValues mValues;
    std::shared_ptr<host::Material> mMaterial;
    std::shared_ptr<host::Texture> mTexture;
    mutable std::unique_ptr<LifeTables> mTables;
};

}  // namespace lumenfold::native
