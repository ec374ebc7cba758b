#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "base/Value.h"

namespace lumenfold::host {
struct Core;
}

namespace lumenfold::CVCommon {

/// Turns tables into save files and back. A file is one zlib stream of JSON in the folder "Saves"
/// of the document folder. Nothing is kept between calls, and each is complete when it returns.
class SaveLoad {
public:
    /// The header's fields: how often the table has been saved, and the calendar time of the last.
    static constexpr std::string_view kNumSavesField = "__nNumSaves";
    static constexpr std::string_view kSaveTimeField = "__nSaveTime";
    /// The most JSON that a file may hold, which keeps a small file from inflating without end.
    static constexpr std::size_t kMaxJsonSize = std::size_t{4} << 20U;

    explicit SaveLoad(const host::Core& core) : mCore(core) {}

    /// The path for a base name. Like every operation here it makes the folder.
    std::string getSaveFilename(std::string_view name) const;

    /// The absent value is saved as an empty table. The header is written into the caller's table.
    /// A save that fails is logged and leaves the old file whole.
    Result<> saveTable(const Value& table, std::string_view name, bool withHeader = false) const;
    /// Fails, without a log line, for a file that is missing or damaged.
    Result<Value> loadTable(std::string_view name) const;

    /// Whether a file lies under the name, whatever it holds.
    bool hasFile(std::string_view name) const;
    /// Moves the file out of the way of later saves, to a path that no other has, and returns that.
    Result<std::string> setAside(std::string_view name) const;

private:
    friend class CloudSaves;

    /// Ends in "/".
    std::string getSaveDir() const;
    Result<> write(const Value& table, const std::string& path) const;

    const host::Core& mCore;
};

}  // namespace lumenfold::CVCommon
