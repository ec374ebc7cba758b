#pragma once

#include <string>
#include <string_view>

/// Where the tools and their host find things.
namespace lumenfold::tools::Workspace {

/// The folder of particle sources. The built description of a source has the same path without it.
inline constexpr std::string_view kSourceFolder = "Unmunged/";

/// The working folder if it is a distribution, else the one that was built with this program.
std::string distributionFolder();

/// The absolute path of something that the user names: in the working folder if it is there, else
/// in the distribution.
std::string locate(std::string_view path, const std::string& distribution);

/// The name under which the particle library knows the description built from a source. Of an
/// absolute path only what lies below the source folder counts.
std::string particlePathOf(std::string_view sourcePath);

}  // namespace lumenfold::tools::Workspace
