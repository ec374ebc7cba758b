#pragma once

#include <filesystem>
#include <ostream>

namespace lumenfold {

/// Writes Font.png, Shapes.png and Decks.png into the folder, and what they show to `index`.
void writeSceneSheets(const std::filesystem::path& out, std::ostream& index);

}  // namespace lumenfold
