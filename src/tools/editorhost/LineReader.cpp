/*
 * Collects the bytes of one read at a time and hands out a line whenever its break arrives,
 * keeping the rest for the next call.
 */
#include "tools/editorhost/LineReader.h"

#include <array>
#include <cerrno>
#include <span>
#include <utility>

#include <unistd.h>

namespace lumenfold::tools {
namespace {

constexpr std::size_t kReadSize = 16384;

}  // namespace

std::vector<std::string> LineReader::read() {
    std::array<char, kReadSize> buffer;
    const ssize_t count = ::read(mDescriptor, buffer.data(), buffer.size());
    // An interrupted or empty-handed read is not the end; the caller may try again.
    mHasEnded = count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);

    std::vector<std::string> lines;
    for (const char byte : std::span(buffer).first(count > 0 ? count : 0)) {
        if (byte == '\n') {
            lines.push_back(std::exchange(mUnfinished, {}));
        } else {
            mUnfinished += byte;
        }
    }
    // The last call can return a line and set the end together, so take the lines before asking
    // `hasEnded`.
    if (mHasEnded && !mUnfinished.empty()) {
        lines.push_back(std::exchange(mUnfinished, {}));
    }
    return lines;
}

}  // namespace lumenfold::tools
