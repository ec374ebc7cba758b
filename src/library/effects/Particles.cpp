/*
 * Keeps the loaded particle descriptions in a map by asset path, each with a count of its users. A
 * first load puts an entry into the map and fills it through `reloadParticleData`, the same way
 * that a changed file takes. There `apply` copies the document's fields into the description and
 * takes materials and textures from the graphics library, and `release` gives them back. The count
 * is separate from that of the shared pointers: when it reaches 0 the material and texture go,
 * even if someone still holds the pointer.
 */
#include "library/effects/Particles.h"

#include <utility>

#include <fmt/format.h>

#include "library/assets/DataCache.h"
#include "library/assets/File.h"
#include "library/assets/Graphics.h"
#include "library/effects/ParticleSchema.h"
#include "library/kiln/Debugger.h"

namespace lumenfold::CVCommon {
namespace {

constexpr std::string_view kCacheType = "particles";

std::string_view missingSuffixOf(std::string_view path) {
    return File::getSuffix(path) ? "" : ".particles";
}

}  // namespace

Particles::Particles(const Dependencies& uses) : rSchema(makeParticleSchema()), mUses(uses) {
    mUses.debugger.dFileChanged.registerListener(
        CVKiln::FileListener::of<&Particles::onFileChange>(*this));
}

Particles::~Particles() {
    // The listener is bound to this object, so it must be gone before the object is. It is made
    // again from the same method and object to name the one to remove.
    mUses.debugger.dFileChanged.unregisterListener(
        CVKiln::FileListener::of<&Particles::onFileChange>(*this));
}

std::string Particles::getParticleDataPath(std::string_view path) {
    return fmt::format("{}{}", path, missingSuffixOf(path));
}

std::shared_ptr<const ParticleData> Particles::loadParticleData(std::string_view path) {
    // The suffix is added first, so "fire" and "fire.particles" share one entry. A new entry holds
    // a null pointer until it is filled below.
    const auto [entry, isNew] = particleDataLibrary.try_emplace(getParticleDataPath(path));
    std::shared_ptr<ParticleData>& data = entry->second;
    if (!isNew) {
        ++data->refCount;
        return data;
    }
    mUses.log.write(fmt::format("loading particle system: {}", path));
    data = std::make_shared<ParticleData>();
    data->setDebugName(std::string(path));
    // The reload looks the description up in the map, so the entry has to exist by now. After a
    // failure it is erased, and a later load tries the document again.
    if (!reloadParticleData(entry->first, false)) {
        particleDataLibrary.erase(entry);
        return nullptr;
    }
    return data;
}

void Particles::unloadParticleData(std::string_view path) {
    // Effects end in any pass, so the path is put together where that allocates nothing.
    fmt::memory_buffer assetPath;
    fmt::format_to(std::back_inserter(assetPath), "{}{}", path, missingSuffixOf(path));
    // The map's transparent comparison takes the view as it is, without a `std::string` made for
    // the search.
    const auto entry =
        particleDataLibrary.find(std::string_view(assetPath.data(), assetPath.size()));
    if (entry == particleDataLibrary.end()) {
        return;
    }
    ParticleData& data = *entry->second;
    if (--data.refCount == 0) {
        // The description is emptied as well, since others may still share it. The entry is erased
        // last because `data` refers to what it holds.
        release(std::exchange(data.material, nullptr), std::exchange(data.texture, std::nullopt));
        particleDataLibrary.erase(entry);
    }
}

bool Particles::reloadParticleData(std::string_view assetPath, bool clearCache) {
    const auto entry = particleDataLibrary.find(assetPath);
    if (entry == particleDataLibrary.end()) {
        // Nothing to refresh counts as success, as when a file changes that no effect uses.
        return true;
    }
    if (clearCache) {
        mUses.dataCache.clear(kCacheType);
    }
    const std::string filePath = mUses.file.getAssetPath(assetPath);
    const Value document = mUses.dataCache.getData(kCacheType, filePath);
    if (!document.isTable()) {
        mUses.log.Print(TT_Error, "Failed to load particle data at ", assetPath, filePath);
        return false;
    }

    ParticleData& data = *entry->second;
    const auto oldMaterial = std::exchange(data.material, nullptr);
    const auto oldTexture = std::exchange(data.texture, std::nullopt);
    // Without the reset, a field that the new document leaves out would keep its value from the
    // old one.
    if (data.loaded) {
        data.resetValues();
    }
    apply(data, document, assetPath);
    // Only now, so that what both documents name is not freed and read again.
    release(oldMaterial, oldTexture);
    data.loaded = true;
    return true;
}

void Particles::onFileChange(std::string_view changedPath) {
    if (const std::optional<std::string> name = mUses.file.getChangedAssetName(changedPath)) {
        reloadParticleData(getParticleDataPath(*name), true);
    }
}

const ParticleData* Particles::find(std::string_view assetPath) const {
    const auto entry = particleDataLibrary.find(assetPath);
    return entry != particleDataLibrary.end() ? entry->second.get() : nullptr;
}

// A field that fails is logged and passed over, and the others still apply. A material or texture
// that is not text goes on to the general `setValue`.
void Particles::apply(ParticleData& data, const Value& document, std::string_view assetPath) {
    for (const Table::Entry& field : document.table()->fields()) {
        const std::string key = field.key.toString();
        const std::optional<std::string_view> path = field.value.text();
        if (key == ParticleData::MATERIAL && path) {
            data.material = mUses.graphics.loadMaterial(*path);
            data.setValue(data.material);
        } else if (key == ParticleData::TEXTURE && path) {
            // The path is kept because `release` gives a texture back by path, but a material by
            // pointer.
            data.texture = *path;
            data.setValue(mUses.graphics.loadTexture(*path));
        } else if (!data.setValue(key, field.value)) {
            mUses.log.Trace(TT_Warning,
                            fmt::format("{}: {} is unknown or has a wrong value", assetPath, key));
        }
    }
}

void Particles::release(const std::shared_ptr<host::Material>& material,
                        const std::optional<std::string>& texture) {
    if (material) {
        mUses.graphics.unloadMaterial(material);
    }
    if (texture) {
        mUses.graphics.unloadTexture(*texture);
    }
}

}  // namespace lumenfold::CVCommon
