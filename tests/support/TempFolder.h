#pragma once

#include <string>

namespace lumenfold::test {

/// A new empty folder, removed with all that it holds when this object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

}  // namespace lumenfold::test
