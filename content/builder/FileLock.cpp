/*
 * Takes an exclusive `flock` on a file, which it creates if needed, and lets go by closing the
 * descriptor.
 */
#include "builder/FileLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumenfold::content {

// Each lock opens the file anew, since `flock` belongs to the open file; that is how threads of
// one process exclude each other.
FileLock::FileLock(const Path& path)
    : mDescriptor(::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666)) {
    if (mDescriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    }
    while (::flock(mDescriptor, LOCK_EX) != 0) {
        // A signal only interrupts the wait, so it starts again. Otherwise the error is saved
        // before `close` can change `errno`.
        if (const int error = errno; error != EINTR) {
            ::close(mDescriptor);
            throw std::system_error(error, std::generic_category(), "cannot lock " + path.string());
        }
    }
}

FileLock::~FileLock() {
    ::close(mDescriptor);
}

}  // namespace lumenfold::content
