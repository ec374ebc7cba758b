#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumenfold::test {

/// The paths, from `folder` on and in order, of the files below it that end in `ending`.
std::vector<std::string> listFiles(const std::string& folder, std::string_view ending = "");

}  // namespace lumenfold::test
