/*
 * Reads, writes and lists files, and reports failures with the system's reason.
 */
#include "builder/Files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <fmt/core.h>

namespace lumenfold::content {
namespace {

// Takes the reason from `errno`, so it must be called before anything else can change that.
Failure systemFailure(std::string_view verb, const Path& path) {
    return {fmt::format("cannot {} {}: {}", verb, path.string(),
                        std::generic_category().message(errno))};
}

}  // namespace

Result<std::string> readFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return systemFailure("read", path);
    }
    // `file_size` throws where it fails, so callers can meet an exception as well as a `Failure`.
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) {
        return systemFailure("read", path);
    }
    return bytes;
}

Result<> writeFile(const Path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is still buffered. A failure to open, write or close leaves its mark
    // on the stream, so one check afterwards covers all three.
    file.close();
    if (!file) {
        return systemFailure("write", path);
    }
    return {};
}

std::vector<Path> listFiles(const Path& folder) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Only the file's own name counts: a plain file inside a hidden folder is listed.
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path());
        }
    }
    // The iterator's order is unspecified; sorting makes the list the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

Path withSuffix(Path path, std::string_view suffix) {
    path += suffix;
    return path;
}

}  // namespace lumenfold::content
