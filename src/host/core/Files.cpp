/*
 * Reads and writes whole files through POSIX calls and `std::filesystem`, after `resolve` has
 * turned the path into one for the system. A write fills a temporary file beside its target, syncs
 * it, renames it over the target and then syncs the folder, in that order. `write` and
 * `removeLeftoversOf` share one scheme for temporary names, by which the leftovers of an
 * interrupted write are recognised later. Failed system calls become a `Failure` with the text for
 * `errno`.
 */
#include "host/core/Files.h"

#include <algorithm>
#include <cctype>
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

/// What a write adds to the name of its file for the temporary file, which `mkostemp` completes
/// with six letters and digits.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryNameLength = 6;

// Call it straight after the failed call, since any later call may change `errno`.
Failure lastError() {
    return {std::generic_category().message(errno)};
}

/// An open file of the system.
class Descriptor {
public:
    explicit Descriptor(int number) : mNumber(number) {}
    // A copy would close the same number twice, and by then the number may belong to another file.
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
    // One `write` may take only part of the content: if it takes 4 of 10 bytes, the next round
    // offers the other 6. An interrupted call removes nothing and is tried again.
    while (!content.empty()) {
        const ssize_t written = ::write(file.number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) {
            return lastError();
        }
        content.remove_prefix(written < 0 ? 0 : written);
    }
    // The data must be on the disk before the rename. Otherwise a power cut could leave the final
    // name on a file without its content.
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

/// The file that a write of `path` replaces: the end of a link to a file, else `path` itself.
std::string replacedFile(const std::string& path) {
    std::error_code error;
    // `is_regular_file` follows the link, so a link to a folder or to nowhere fails here. Renaming
    // over a link would replace the link and leave its file untouched.
    if (std::filesystem::is_symlink(path, error) && std::filesystem::is_regular_file(path, error)) {
        std::filesystem::path target = std::filesystem::canonical(path, error);
        if (!error) {
            return target.string();
        }
    }
    return path;
}

/// Whether `entry` names a temporary file of a write of the file named `name`.
bool isTemporaryOf(std::string_view name, std::string_view entry) {
    // For "save.dat" the entry "save.dat.tmp-a1B2c3" matches, but "save.dat.tmp-old" doesn't, as
    // its end has three characters instead of six.
    if (!entry.starts_with(name) || !entry.substr(name.size()).starts_with(kTemporaryMark)) {
        return false;
    }
    const std::string_view letters = entry.substr(name.size() + kTemporaryMark.size());
    return letters.size() == kTemporaryNameLength && std::ranges::all_of(letters, [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) != 0;
           });
}

/// Removes the temporary files of `file` from its folder, without following links.
void removeTemporariesOf(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const std::string name = file.filename().string();
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        // Errors about one entry are kept apart from `error`, which would end the walk.
        std::error_code ignored;
        if (isTemporaryOf(name, entry->path().filename().string()) &&
            entry->symlink_status(ignored).type() == fs::file_type::regular) {
            fs::remove(entry->path(), ignored);
        }
    }
}

// `mkostemp` makes files that only their owner can use. The new file therefore takes over the
// permissions of the one it replaces, or gets the default if there is none. The mask drops the
// file type and the special bits.
mode_t modeFor(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & ACCESSPERMS : kFileMode;
}

}  // namespace

std::string Files::resolve(std::string_view path) const {
    // With the root "/opt/app", "data/a.txt" becomes "/opt/app/data/a.txt", while "/tmp/a.txt"
    // stays as it is.
    if (path.starts_with('/') || mRoot.empty()) {
        return std::string(path);
    }
    return (mRoot + '/').append(path);
}

bool Files::exists(std::string_view path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(resolve(path), ignored);
}

bool Files::isTaken(std::string_view path) const {
    struct stat status {};
    return ::lstat(resolve(path).c_str(), &status) == 0;
}

Result<std::string> Files::read(std::string_view path, std::size_t maxSize) const {
    // Without O_NONBLOCK, opening a pipe that lies at the path would wait for ever.
    const Descriptor file(::open(resolve(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    // Asks about the open descriptor, not the path, so the checks below hold for the very file
    // that is read, even if the path is replaced meanwhile.
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0) {
        return lastError();
    }
    if (!S_ISREG(status.st_mode)) {
        return Failure{"not a file"};
    }
    // Comes before the allocation, so that an oversized file costs no memory.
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
        // The file has shrunk since its size was taken. If 60 of 100 bytes came, the content is
        // cut to 60, which also ends the loop.
        if (count == 0) {
            content.resize(filled);
        }
        filled += count < 0 ? 0 : count;
    }
    return content;
}

Result<> Files::write(std::string_view path, std::string_view content) const {
    // The temporary file goes beside the final target, not beside a link to it, because a rename
    // works only within one file system.
    const std::string target = replacedFile(resolve(path));
    std::string temporary = target + std::string(kTemporaryMark);
    temporary.append(kTemporaryNameLength, 'X');
    // Overwrites the six X in place with the name it chose, which the rename and the unlink below
    // then use.
    const Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen()) {
        return lastError();
    }
    ::fchmod(file.number(), modeFor(target));
    Result<> result = writeAndSync(file, content);
    if (result && ::rename(temporary.c_str(), target.c_str()) != 0) {
        // Saves the error now, before `unlink` can change `errno`.
        result = lastError();
    }
    if (result) {
        syncFolderOf(target);
    } else {
        ::unlink(temporary.c_str());
    }
    return result;
}

void Files::removeLeftoversOf(std::string_view path) const {
    const std::string file = resolve(path);
    removeTemporariesOf(file);
    // A link has two places for leftovers: beside its file, or beside the link itself from a time
    // when it led nowhere.
    if (const std::string target = replacedFile(file); target != file) {
        removeTemporariesOf(target);
    }
}

Result<> Files::makeFolder(std::string_view path) const {
    std::error_code error;
    // A folder that exists already sets no error and so counts as success.
    std::filesystem::create_directories(resolve(path), error);
    return error ? Failure{error.message()} : Result<>();
}

Result<> Files::rename(std::string_view from, std::string_view to) const {
    const std::string source = resolve(from);
    const std::string target = resolve(to);
    // The kernel checks the target and renames in one step, so a file that turns up there in
    // between is not lost.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    // Some file systems cannot refuse by themselves.
    const bool mayRename = errno == EINVAL && ::access(target.c_str(), F_OK) != 0;
    return mayRename && ::rename(source.c_str(), target.c_str()) == 0 ? Result<>() : lastError();
}

Result<> Files::remove(std::string_view path) const {
    // `errno` is looked at only when `unlink` has failed, so an old value does no harm.
    return ::unlink(resolve(path).c_str()) == 0 || errno == ENOENT ? Result<>() : lastError();
}

std::string programFolder() {
    std::error_code error;
    // On Linux this link leads to the running executable. If it cannot be read, the current folder
    // serves instead.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "." : program.parent_path().string();
}

}  // namespace lumenfold::host
