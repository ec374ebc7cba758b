/*
 * Builds the paths under which content lies and reads text and data documents through host::Files.
 * The constructor picks one platform folder, and asset and audio paths start from that choice in
 * PLAT_DIR, while levels, fonts and shaders go through getDataPath and don't depend on the system.
 * getChangedAssetName runs the other way, from a reported path back to an asset name. The helpers
 * for suffixes and file names cut paths apart as plain text and touch no file.
 */
#include "library/assets/File.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "base/Document.h"
#include "base/Log.h"
#include "host/core/Files.h"

namespace lumenfold::CVCommon {
namespace {

struct PlatformFolder {
    std::string_view osBrand;
    std::string_view folder;
};

// An empty folder puts built files straight under BASE_DIR. The brand must match exactly, case
// included.
constexpr std::array<PlatformFolder, 5> kPlatformFolders{{
    {"iOS", ""},
    {"Android", ""},
    {"OSX", "OSX/"},
    {"Windows", "Win/"},
    {"Linux", "Linux/"},
}};

std::string choosePlatformFolder(const Log& log, std::string_view osBrand) {
    for (const PlatformFolder& platform : kPlatformFolders) {
        if (platform.osBrand == osBrand) {
            return std::string(platform.folder);
        }
    }
    // An unlisted brand is no failure: it shares the Windows folder, and this log line is the only
    // trace of it.
    log.write(fmt::format("Unknown OS {}; using Win!", osBrand));
    return "Win/";
}

bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

}  // namespace

// PLAT_DIR is built from BASE_DIR, so BASE_DIR has to stay declared first in the class.
File::File(const host::Files& files, const Log& log, std::string_view osBrand)
    : PLAT_DIR(BASE_DIR + choosePlatformFolder(log, osBrand)), mFiles(files), mLog(log) {}

std::string File::getDataPath(std::string_view name) const {
    return fmt::format("{}Data/{}", BASE_DIR, name);
}

std::string File::getAssetPath(std::string_view name) const {
    return fmt::format("{}Munged/{}", PLAT_DIR, name);
}

std::string File::getAudioPath(std::string_view name) const {
    return fmt::format("{}Audio/{}", PLAT_DIR, name);
}

std::string File::getLevelPath(std::string_view name) const {
    return getDataPath("Levels/").append(name);
}

std::string File::getFontPath(std::string_view name) const {
    return getDataPath("Fonts/").append(name);
}

std::optional<std::string> File::getChangedAssetName(std::string_view changedPath) const {
    constexpr std::string_view kCacheFolder = "/_Cache/";
    std::string path(changedPath);
    // The search resumes at the replaced spot, since the closing "/" of "/Munged/" may open the
    // next match: "a/_Cache/_Cache/b" ends as "a/Munged/Munged/b". The loop ends because the
    // replacement doesn't contain the text sought.
    for (std::size_t at = path.find(kCacheFolder); at != std::string::npos;
         at = path.find(kCacheFolder, at)) {
        path.replace(at, kCacheFolder.size(), "/Munged/");
    }
    const std::string assetRoot = getAssetPath("");
    // With a root of "OSX/Munged/", "OSX/_Cache/a/b" has become "OSX/Munged/a/b" by now and yields
    // "a/b".
    if (!path.starts_with(assetRoot)) {
        return std::nullopt;
    }
    return path.substr(assetRoot.size());
}

std::string File::readShader(std::string_view name) const {
    Result<std::string> text = mFiles.read(getDataPath("Shaders/").append(name));
    if (!text) {
        throw std::logic_error(fmt::format("readShader of {}: {}", name, text.reason()));
    }
    return *std::move(text);
}

Value File::doFile(std::string_view path) const {
    const Result<std::string> text = mFiles.read(path);
    if (!text) {
        return {};
    }
    const Result<Value> document = parseDocument(*text);
    if (!document) {
        mLog.Trace(TT_Error, fmt::format("{}: {}", path, document.reason()));
        return {};
    }
    return *document;
}

Result<Value> File::readDocument(const host::Files& files, std::string_view path) {
    const Result<std::string> text = files.read(path);
    return text ? parseDocument(*text) : text.failure();
}

std::optional<std::string_view> File::getSuffix(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::string_view suffix = dot == std::string_view::npos ? "" : path.substr(dot + 1);
    // "a.png" gives "png". "song.mp3" has no suffix because of the digit, and neither has "v.a/b",
    // where the "/" fails the test, so a dot in a folder name isn't taken for the start of a
    // suffix.
    if (suffix.empty() || !std::all_of(suffix.begin(), suffix.end(), isLetter)) {
        return std::nullopt;
    }
    return suffix;
}

std::string_view File::stripSuffix(std::string_view path) {
    return getSuffix(path) ? path.substr(0, path.rfind('.')) : path;
}

// Without a "/" the whole path is the name, so an empty path gives an empty name and not an absent
// one.
std::optional<std::string_view> File::getFileName(std::string_view path) {
    if (path.ends_with('/')) {
        return std::nullopt;
    }
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view File::stripFileName(std::string_view path) {
    if (path.ends_with('/')) {
        return path;
    }
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos || slash == 0 ? "" : path.substr(0, slash + 1);
}

}  // namespace lumenfold::CVCommon
