/*
 * Resolves the paths that the tools and their host share, where a failed look at the file system
 * counts as absence instead of throwing.
 */
#include "tools/editor/Workspace.h"

#include <filesystem>

#include "host/core/Files.h"

namespace lumenfold::tools::Workspace {

namespace fs = std::filesystem;

std::string distributionFolder() {
    std::error_code ignored;
    if (fs::is_directory("Data", ignored) || fs::is_directory("Linux/Munged", ignored)) {
        return fs::current_path(ignored);
    }
    return (fs::path(host::programFolder()) / LUMENFOLD_BIN_TO_DIST).lexically_normal();
}

std::string locate(std::string_view path, const std::string& distribution) {
    std::error_code ignored;
    const fs::path inDistribution = fs::path(distribution) / path;
    // A path that exists in both places or in neither resolves against the working folder.
    const bool isOnlyThere = !fs::exists(path, ignored) && fs::exists(inDistribution, ignored);
    return isOnlyThere ? inDistribution : fs::absolute(path, ignored);
}

std::string particlePathOf(std::string_view sourcePath) {
    std::string path(sourcePath);
    // For example, "/a/Unmunged/b/Unmunged/c" is first cut to "Unmunged/b/Unmunged/c", and the
    // loop below then erases each occurrence, which leaves "b/c".
    if (path.starts_with('/') && path.find(kSourceFolder) != std::string::npos) {
        path.erase(0, path.find(kSourceFolder));
    }
    for (std::size_t at = path.find(kSourceFolder); at != std::string::npos;
         at = path.find(kSourceFolder, at)) {
        path.erase(at, kSourceFolder.size());
    }
    return path;
}

}  // namespace lumenfold::tools::Workspace
