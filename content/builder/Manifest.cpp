/*
 * Keeps the manifest as text, a line for each output with the key first and the path after it.
 */
#include "builder/Manifest.h"

#include <fstream>

#include <fmt/core.h>

namespace lumenfold::content {

Manifest readManifest(const Path& path) {
    Manifest manifest;
    std::ifstream file(path);
    std::string key;
    std::string output;
    // The key ends at the first space, so a path may contain spaces but a key may not.
    while (std::getline(file, key, ' ') && std::getline(file, output)) {
        manifest[output] = key;
    }
    return manifest;
}

Result<> writeManifest(const Path& path, const Manifest& manifest) {
    std::string text;
    for (const auto& [output, key] : manifest) {
        text += fmt::format("{} {}\n", key, output.string());
    }
    const Path temporary = withSuffix(path, ".new");
    if (auto written = writeFile(temporary, text); !written) {
        return written;
    }
    // Only a fully written file takes the manifest's place; until then the old one stays whole.
    std::filesystem::rename(temporary, path);
    return {};
}

}  // namespace lumenfold::content
