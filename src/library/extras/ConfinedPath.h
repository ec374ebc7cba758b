#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumenfold::CVCommon {

/// The shortest form of a path below some folder, without "." and "..". Empty for a path that is
/// absolute, that leaves the folder, or that a system could read as another (by a "\" or a NUL).
std::optional<std::string> confinePath(std::string_view path);

/// The path of a dotted name: "Items/Sword" for "Items.Sword". Empty for a name that is more than
/// words between single dots.
std::optional<std::string> pathOfDottedName(std::string_view name);

}  // namespace lumenfold::CVCommon
