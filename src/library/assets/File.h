#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "base/Value.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::host {
class Files;
}

namespace lumenfold::CVCommon {

/// Where content lies, and the reading of data documents. Content for every system lies under
/// "Data/", built assets under "Munged/" in the folder of the system that they were built for.
/// Paths are relative to the distribution and have "/" between folders.
class File {
public:
    File(const host::Files& files, const Log& log, std::string_view osBrand);

    std::string getDataPath(std::string_view name) const;
    std::string getAssetPath(std::string_view name) const;
    std::string getAudioPath(std::string_view name) const;
    std::string getTexturePath(std::string_view name) const { return getAssetPath(name); }
    std::string getSpritePath(std::string_view name) const { return getAssetPath(name); }
    std::string getLevelPath(std::string_view name) const;
    std::string getFontPath(std::string_view name) const;

    /// The name of the built asset whose change an editor host reports as `changedPath`, in
    /// "Munged" or in the host's "_Cache". Empty for any other file.
    std::optional<std::string> getChangedAssetName(std::string_view changedPath) const;

    /// The text of a file in "Data/Shaders/", which must be there.
    std::string readShader(std::string_view name) const;

    /// The table of a data document. Absent when the file cannot be read, and, after an error line,
    /// when it is no document.
    Value doFile(std::string_view path) const;

    /// The same for a caller that wants to know why there is none.
    static Result<Value> readDocument(const host::Files& files, std::string_view path);

    const host::Files& files() const { return mFiles; }

    // The results of these four point into `path`.

    /// The letters after the last ".", when nothing but letters follows it.
    static std::optional<std::string_view> getSuffix(std::string_view path);
    static std::string_view stripSuffix(std::string_view path);
    /// Empty when the path ends in "/".
    static std::optional<std::string_view> getFileName(std::string_view path);
    /// The folder, with its last "/".
    static std::string_view stripFileName(std::string_view path);

    const std::string BASE_DIR;
    const std::string PLAT_DIR;

private:
    const host::Files& mFiles;
    const Log& mLog;
};

}  // namespace lumenfold::CVCommon
