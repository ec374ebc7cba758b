#include "host/core/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumenfold::host {
namespace {

constexpr mode_t kFileMode = 0644;

Failure lastError() {
    return {std::generic_category().message(errno)};
}

/// An open file of the system.
class Descriptor {
public:
    explicit Descriptor(int number) : mNumber(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) {
            ::close(mNumber);
        }
    }

    bool isOpen() const { return mNumber >= 0; }
    int number() const { return mNumber; }

private:
    int mNumber;
};

Result<> writeAndSync(const Descriptor& file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file.number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) {
            return lastError();
        }
        content.remove_prefix(written < 0 ? 0 : written);
    }
    return ::fsync(file.number()) == 0 ? Result<>() : lastError();
}

/// Makes a rename last. Not every file system can, and the file is whole either way.
void syncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path();
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.isOpen()) {
        ::fsync(descriptor.number());
    }
}

mode_t modeFor(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & ACCESSPERMS : kFileMode;
}

}  // namespace

std::string Files::resolve(std::string_view path) const {
    if (path.starts_with('/') || mRoot.empty()) {
        return std::string(path);
    }
    return (mRoot + '/').append(path);
}

bool Files::exists(std::string_view path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(resolve(path), ignored);
}

Result<std::string> Files::read(std::string_view path, std::size_t maxSize) const {
    // Without O_NONBLOCK, opening a pipe that lies at the path would wait for ever.
    const Descriptor file(::open(resolve(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0) {
        return lastError();
    }
    if (!S_ISREG(status.st_mode)) {
        return Failure{"not a file"};
    }
    if (static_cast<std::size_t>(status.st_size) > maxSize) {
        return Failure{"the file is too large"};
    }
    std::string content(status.st_size, '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = ::read(file.number(), &content[filled], content.size() - filled);
        if (count < 0 && errno != EINTR) {
            return lastError();
        }
        if (count == 0) {
            content.resize(filled);
        }
        filled += count < 0 ? 0 : count;
    }
    return content;
}

Result<> Files::write(std::string_view path, std::string_view content) const {
    const std::string target = resolve(path);
    std::string temporary = target + ".tmp-XXXXXX";
    const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen()) {
        return lastError();
    }
    ::fchmod(file.number(), modeFor(target));
    Result<> result = writeAndSync(file, content);
    if (result && ::rename(temporary.c_str(), target.c_str()) != 0) {
        result = lastError();
    }
    if (result) {
        syncFolderOf(target);
    } else {
        ::unlink(temporary.c_str());
    }
    return result;
}

Result<> Files::makeFolder(std::string_view path) const {
    std::error_code error;
    std::filesystem::create_directories(resolve(path), error);
    return error ? Failure{error.message()} : Result<>();
}

Result<> Files::rename(std::string_view from, std::string_view to) const {
    const std::string source = resolve(from);
    const std::string target = resolve(to);
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    // Some file systems cannot refuse by themselves.
    const bool mayRename = errno == EINVAL && ::access(target.c_str(), F_OK) != 0;
    return mayRename && ::rename(source.c_str(), target.c_str()) == 0 ? Result<>() : lastError();
}

Result<> Files::remove(std::string_view path) const {
    return ::unlink(resolve(path).c_str()) == 0 || errno == ENOENT ? Result<>() : lastError();
}

std::string programFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path().string();
}

}  // namespace lumenfold::host
