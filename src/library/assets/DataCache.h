#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::CVCommon {

class File;

/// Stands in front of the reading of data documents. A type of document that has been given a
/// cache keeps those read most recently; any other is read afresh every time.
class DataCache {
public:
    struct Flags {
        /// Logs every file that is read.
        bool DebugIO = false;
    };

    DataCache(const File& file, const Log& log) : mFile(file), mLog(log) {}

    /// A type can have only one cache. It holds up to `maxEntries` + 1 documents.
    void createCache(std::string_view type, int maxEntries);

    /// The document's table, which a cache shares among its readers. Absent, without a log line,
    /// for a missing file; a cache remembers that too.
    Value getData(std::string_view type, std::string_view path);

    /// Empties the cache of one type, if there is one.
    void clear(std::string_view type);
    void clear();

    Flags tFlags;

private:
    struct Entry {
        /// The reads of the cache since this entry was read, that read included.
        long nAge = 0;
        Value tData;
    };

    struct Cache {
        int nMaxEntries = 0;
        std::map<std::string, Entry, std::less<>> tEntries;

        int nNumEntries() const { return static_cast<int>(tEntries.size()); }
    };

    Value readThrough(Cache& cache, std::string_view path) const;
    Value load(std::string_view path) const;

    const File& mFile;
    const Log& mLog;
    std::map<std::string, Cache, std::less<>> tCacheTypes;
};

}  // namespace lumenfold::CVCommon
