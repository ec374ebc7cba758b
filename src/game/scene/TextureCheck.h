#pragma once

#include <set>
#include <string>

namespace lumenfold {

class Log;

namespace CVCommon {
class TextureLibrary;
}

/// The texture library hands out a texture whose file is missing or damaged without a word, and
/// what has that texture is not drawn. The game needs all of its textures, so this says which.
class TextureCheck {
public:
    /// Logs each texture that has failed to load, once. Call it every frame.
    void ReportFailures(const CVCommon::TextureLibrary& textures, const Log& log);

private:
    std::set<std::string> mReported;
};

}  // namespace lumenfold
