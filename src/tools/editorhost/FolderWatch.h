#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lumenfold::tools {

/// Finds the files below a folder that have changed, by looking at all of them. The folder need not
/// exist.
class FolderWatch {
public:
    /// `folder` ends in "/".
    explicit FolderWatch(std::string folder);

    /// The files written or added since the last look, relative to the folder.
    std::vector<std::string> takeChanges();

private:
    /// The file's number, its size and the time of its last change.
    using Stamp = std::array<std::int64_t, 4>;

    std::string mFolder;
    std::map<std::string, Stamp> mStamps;
};

}  // namespace lumenfold::tools
