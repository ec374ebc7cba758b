#pragma once

#include "builder/Files.h"

namespace lumenfold::content {

/// Holds a lock that threads and processes share by its path. Waits until the lock is free; the
/// system lets go of it should the process die.
class FileLock {
public:
    /// Throws `std::system_error` where the file cannot be made.
    explicit FileLock(const Path& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    int mDescriptor;
};

}  // namespace lumenfold::content
