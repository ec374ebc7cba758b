#pragma once

#include "library/assets/Library.h"
#include "support/TestCore.h"
#include "support/render/TestDisplay.h"

namespace lumenfold::test {

/// The common library on a device without a window. With `{.root = distFolder()}` it loads the
/// shipped content.
struct TestLibrary : TestCore {
    TestLibrary() : TestLibrary(Settings{}) {}
    explicit TestLibrary(const Settings& settings, host::PixelSize size = {1280, 720})
        : TestCore(settings), screen(core, size) {}

    /// Writes a built asset.
    void writeAsset(std::string_view name, std::string_view content) const {
        write(library.file.getAssetPath(name), content);
    }

    TestDisplay screen;
    CVCommon::Library library{core, screen.device};
    CVCommon::Graphics& graphics = library.graphics;
};

}  // namespace lumenfold::test
