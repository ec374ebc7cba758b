/*
 * Detects changed files by comparing the stamp of each with the one remembered from the look
 * before.
 */
#include "tools/editorhost/FolderWatch.h"

#include <filesystem>
#include <utility>

#include <sys/stat.h>

namespace lumenfold::tools {

namespace fs = std::filesystem;

FolderWatch::FolderWatch(std::string folder) : mFolder(std::move(folder)) {
    // The first look only records the stamps, so files that are already there are not reported as
    // changes.
    takeChanges();
}

std::vector<std::string> FolderWatch::takeChanges() {
    std::vector<std::string> changes;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(
             mFolder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        struct stat status {};
        if (::stat(entry->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            continue;
        }
        const Stamp stamp{static_cast<std::int64_t>(status.st_ino), status.st_size,
                          status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
        // With the folder "Data/", the path "Data/a/b" becomes "a/b".
        std::string name = entry->path().string().substr(mFolder.size());
        // A name seen for the first time starts from a stamp of zeros, which differs from that of
        // a real file, so a new file counts as changed.
        if (std::exchange(mStamps[name], stamp) != stamp) {
            changes.push_back(std::move(name));
        }
    }
    return changes;
}

}  // namespace lumenfold::tools
