#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "host/core/Files.h"

namespace lumenfold::host {

/// A file that is one zlib stream. Like `Files` it may be copied to any thread.
class DeflatedFile {
public:
    /// `maxSize` bounds the content, which keeps a small file from inflating without end.
    DeflatedFile(Files files, std::string path, std::size_t maxSize)
        : mFiles(std::move(files)), mPath(std::move(path)), mMaxSize(maxSize) {}

    const std::string& path() const { return mPath; }

    /// Whether there are bytes to be had, sound or not.
    bool isReadable() const { return static_cast<bool>(mFiles.read(mPath)); }
    /// The content. Fails for a file that is missing, damaged or too large.
    Result<std::string> read() const;

    /// Makes the folder and replaces the file safely. Content that `read` would refuse as too large
    /// fails, and the old file stays.
    Result<> write(std::string_view content) const;

private:
    Files mFiles;
    std::string mPath;
    std::size_t mMaxSize;
};

}  // namespace lumenfold::host
