/*
 * Reads data documents by path, straight from the file or through a cache for their type. Whether
 * createCache() has registered the type decides which. Age is counted in reads, not in time, and
 * the oldest entry makes room for a new one.
 */
#include "library/assets/DataCache.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Log.h"
#include "host/core/Files.h"
#include "library/assets/File.h"
#include "library/kiln/Util.h"

namespace lumenfold::CVCommon {

void DataCache::createCache(std::string_view type, int maxEntries) {
    // An existing cache is left untouched by emplace, entries and limit included, and the
    // assertion reports the repeat.
    const bool isNew = tCacheTypes.emplace(type, Cache{.nMaxEntries = maxEntries}).second;
    Util::assertThat(isNew, fmt::format("There is a cache of the type {} already", type));
}

Value DataCache::getData(std::string_view type, std::string_view path) {
    const auto cache = tCacheTypes.find(type);
    return cache == tCacheTypes.end() ? load(path) : readThrough(cache->second, path);
}

void DataCache::clear(std::string_view type) {
    if (const auto cache = tCacheTypes.find(type); cache != tCacheTypes.end()) {
        cache->second.tEntries.clear();
    }
}

void DataCache::clear() {
    for (auto& [type, cache] : tCacheTypes) {
        cache.tEntries.clear();
    }
}

Value DataCache::readThrough(Cache& cache, std::string_view path) const {
    auto& entries = cache.tEntries;
    auto found = entries.find(path);
    if (found == entries.end()) {
        // With a limit of 2, the third document is still added beside the others; the fourth finds
        // 3 entries, so the oldest goes first and the count stays at 3.
        if (!entries.empty() && cache.nNumEntries() > cache.nMaxEntries) {
            entries.erase(std::max_element(
                entries.begin(), entries.end(),
                [](const auto& a, const auto& b) { return a.second.nAge < b.second.nAge; }));
        }
        found = entries.emplace(path, Entry{.tData = load(path)}).first;
    }
    // Set before the loop, so that the entry just read ends at 1 and the others at 2 or more.
    found->second.nAge = 0;
    for (auto& [entryPath, entry] : entries) {
        ++entry.nAge;
    }
    return found->second.tData;
}

Value DataCache::load(std::string_view path) const {
    if (!mFile.files().exists(path)) {
        return {};
    }
    if (tFlags.DebugIO) {
        mLog.Trace(TT_Info, fmt::format("dofile({})", path));
    }
    return mFile.doFile(path);
}

}  // namespace lumenfold::CVCommon
