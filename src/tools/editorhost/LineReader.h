#pragma once

#include <string>
#include <vector>

namespace lumenfold::tools {

/// Cuts what arrives on a file descriptor, which stays the caller's, into lines.
class LineReader {
public:
    explicit LineReader(int descriptor) : mDescriptor(descriptor) {}

    /// The lines that one read completes, without their line breaks. Waits if nothing has arrived.
    std::vector<std::string> read();
    bool hasEnded() const { return mHasEnded; }

private:
    int mDescriptor;
    std::string mUnfinished;
    bool mHasEnded = false;
};

}  // namespace lumenfold::tools
