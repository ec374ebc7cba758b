#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace lumenfold::content {

using Path = std::filesystem::path;

Result<std::string> readFile(const Path& path);
Result<> writeFile(const Path& path, std::string_view bytes);

/// The files in and below a folder, sorted, without hidden ones; none where there is no folder.
std::vector<Path> listFiles(const Path& folder);

/// `path` with `suffix` added to its last name.
Path withSuffix(Path path, std::string_view suffix);

}  // namespace lumenfold::content
