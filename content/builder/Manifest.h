#pragma once

#include <map>
#include <string>

#include "builder/Files.h"

namespace lumenfold::content {

/// The files that the builder has put into a distribution, each with the key of the job that made
/// it. Files that it doesn't list, such as the game itself, are not the builder's to touch.
using Manifest = std::map<Path, std::string>;

/// Empty where there is no such file.
Manifest readManifest(const Path& path);

Result<> writeManifest(const Path& path, const Manifest& manifest);

}  // namespace lumenfold::content
