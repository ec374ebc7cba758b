#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace lumenfold::test {

TempFolder::TempFolder() : mPath(std::filesystem::temp_directory_path() / "lumenfold-XXXXXX") {
    // mkdtemp replaces the X's inside mPath itself, which then holds the real folder name.
    if (::mkdtemp(mPath.data()) == nullptr) {
        throw std::runtime_error("cannot make " + mPath);
    }
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing, as a destructor must.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace lumenfold::test
