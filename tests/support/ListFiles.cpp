/*
 * Walks a folder at all depths and gives paths relative to it; a folder that cannot be opened
 * throws.
 */
#include "support/ListFiles.h"

#include <algorithm>
#include <filesystem>

namespace lumenfold::test {

std::vector<std::string> listFiles(const std::string& folder, std::string_view ending) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(ending)) {
            paths.push_back(entry.path().lexically_relative(folder));
        }
    }
    // Directory order is unspecified, so only sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace lumenfold::test
