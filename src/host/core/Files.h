#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace lumenfold::host {

/// Whole files, read into and written from byte strings. A relative path lies below the root,
/// the folder of the distribution. Cheap to copy, and safe to use from any thread.
class Files {
public:
    /// No file of ours comes near this; a larger one is not read.
    static constexpr std::size_t kMaxFileSize = std::size_t{256} << 20U;

    explicit Files(std::string root) : mRoot(std::move(root)) {}

    const std::string& root() const { return mRoot; }
    /// The path that the system knows the file by.
    std::string resolve(std::string_view path) const;

    /// Whether a file, not a folder, lies at `path`, or at the end of a link there.
    bool exists(std::string_view path) const;
    /// Whether anything at all bears the name: a file, a folder, or a link even if it leads
    /// nowhere.
    bool isTaken(std::string_view path) const;
    Result<std::string> read(std::string_view path, std::size_t maxSize = kMaxFileSize) const;

    /// Replaces the file through a temporary file, a sync and a rename: whatever happens, the path
    /// holds either the old content or the new. A link to a file stays, and its file is replaced;
    /// any other link is replaced like a missing file.
    Result<> write(std::string_view path, std::string_view content) const;
    /// Removes the temporary files that writes of `path` left beside it, or beside the file that it
    /// links to, when they were cut short by the end of the process. Only files go, and only those.
    void removeLeftoversOf(std::string_view path) const;

    /// Makes the folder and those above it, where they are missing.
    Result<> makeFolder(std::string_view path) const;
    /// Fails rather than replace a file at `to`.
    Result<> rename(std::string_view from, std::string_view to) const;
    /// A file that is not there counts as removed.
    Result<> remove(std::string_view path) const;

private:
    std::string mRoot;
};

/// The folder that holds the running program.
std::string programFolder();

}  // namespace lumenfold::host
