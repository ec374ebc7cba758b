#pragma once

#include <filesystem>
#include <ostream>

namespace lumenfold {

/// Writes a sheet of the shipped patterns for each family, Patterns-intro.png and the others, into
/// the folder, and what they show to `index`.
void writePatternSheets(const std::filesystem::path& out, std::ostream& index);

}  // namespace lumenfold
