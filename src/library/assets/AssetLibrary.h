#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace lumenfold::CVCommon {

/// The key under which textures, shaders and materials are kept: the path up to its first ".".
/// A path that begins with "." is its own key. The result points into `path`.
constexpr std::string_view getNormalizedAssetPath(std::string_view path) {
    return path.starts_with('.') ? path : path.substr(0, path.find('.'));
}

/// What a library knows of an asset that it shares. Only the library writes it.
struct SharedAsset {
    /// Its key.
    std::string path;
    /// The loads that no unload has matched yet.
    int refCount = 0;
};

/// Assets that are shared by key and counted. `Asset` derives from `SharedAsset`.
template <typename Asset>
class AssetLibrary {
public:
    using Assets = std::map<std::string, std::shared_ptr<Asset>, std::less<>>;

    const Assets& all() const { return mAssets; }

    /// The asset without counting a reference, or null.
    std::shared_ptr<Asset> find(std::string_view key) const {
        const auto found = mAssets.find(key);
        return found == mAssets.end() ? nullptr : found->second;
    }

protected:
    /// Counts a reference to the asset of the key. On first use `make` is called for the asset, and
    /// if it gives null nothing is kept.
    std::shared_ptr<Asset> acquire(std::string_view key, const auto& make) {
        std::shared_ptr<Asset> asset = find(key);
        if (!asset) {
            asset = make();
            if (!asset) {
                return nullptr;
            }
            asset->path = key;
            mAssets.emplace(key, asset);
        }
        ++asset->refCount;
        return asset;
    }

    /// Drops a reference. With the last one the asset leaves the library and is returned, so that
    /// what it holds can be given back. Otherwise, and for an unknown key, the result is null.
    std::shared_ptr<Asset> release(std::string_view key) {
        const auto found = mAssets.find(key);
        if (found == mAssets.end() || --found->second->refCount > 0) {
            return nullptr;
        }
        return std::move(mAssets.extract(found).mapped());
    }

private:
    Assets mAssets;
};

}  // namespace lumenfold::CVCommon
