/*
 * Works on the text of a path alone and asks no file system.
 */
#include "library/extras/ConfinedPath.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "library/kiln/Util.h"

namespace lumenfold::CVCommon {

std::optional<std::string> confinePath(std::string_view path) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL in the set; a plain C string would end before it.
    if (path.starts_with('/') || path.find_first_of("\\\0"sv) != std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<std::string> kept;
    for (std::string& step : Util::split(path, "/")) {
        // "a/b/../c" becomes "a/c", while "a/../../b" fails at its second "..", with nothing left
        // to drop.
        if (step == "..") {
            if (kept.empty()) {
                return std::nullopt;
            }
            kept.pop_back();
        } else if (step != ".") {
            kept.push_back(std::move(step));
        }
    }
    return fmt::format("{}", fmt::join(kept, "/"));
}

std::optional<std::string> pathOfDottedName(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string path(name);
    std::ranges::replace(path, '.', '/');
    // An absent result equals no path, so a refusal by `confinePath` is a refusal here too.
    return confinePath(path) == path ? std::optional(path) : std::nullopt;
}

}  // namespace lumenfold::CVCommon
