#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumenfold::fuzz {

using Seeds = std::vector<std::string>;

/// The files of the distribution whose paths end in `ending`, without those too large to be varied.
Seeds shipped(std::string_view ending);
/// A file of the repository.
std::string sourceFile(std::string_view path);
/// The files in tests/fuzz/seeds whose names end in `ending`: forms that no content has.
Seeds samples(std::string_view ending);

Seeds documentSeeds();
Seeds pickleSeeds();
Seeds saveSeeds();
Seeds textureSeeds();
Seeds outlineFontSeeds();
Seeds toolMessageSeeds();

}  // namespace lumenfold::fuzz
