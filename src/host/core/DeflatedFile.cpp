/*
 * Joins `Files` with the compression: reading unpacks a file up to a size limit, and writing
 * checks the content against the same limit before it touches the disk.
 */
#include "host/core/DeflatedFile.h"

#include "host/core/Compression.h"

namespace lumenfold::host {

Result<std::string> DeflatedFile::read() const {
    const Result<std::string> deflated = mFiles.read(mPath);
    return deflated ? inflate(*deflated, mMaxSize) : deflated.failure();
}

Result<> DeflatedFile::write(std::string_view content) const {
    if (content.size() > mMaxSize) {
        return Failure{"it is too large to be read again"};
    }
    // Without a "/", one past `npos` is 0 and the folder is ".".
    const Result<> folder = mFiles.makeFolder(mPath.substr(0, mPath.rfind('/') + 1) + ".");
    return folder ? mFiles.write(mPath, deflate(content)) : folder;
}

}  // namespace lumenfold::host
