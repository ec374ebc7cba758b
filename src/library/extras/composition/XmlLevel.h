#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "library/extras/composition/LevelModule.h"

namespace lumenfold {
class Log;
}

namespace lumenfold::CVCommon {

class File;
class SpriteSheet;

/// Builds the scenery of a level from compositions that were exported as XML: a prop for each
/// footage layer, a nested module for each composition layer.
class XmlLevel {
public:
    static constexpr double pixelDensity = kPixelDensity;
    /// The size of the authoring canvas, in pixels.
    static constexpr int AUTHORED_WIDTH = 1536;
    static constexpr int AUTHORED_HEIGHT = 2048;

    /// Null entries are passed over.
    using SpriteSheets = std::span<const std::shared_ptr<SpriteSheet>>;

    /// Where a level goes.
    struct Placement {
        host::Layer& layer;
        Vec3 offset;
        /// Moves the level so that its top edge lies at the offset's y.
        bool bDown = false;
        /// Takes the file's own props from z = -1 forward. By default they too go to `layer`.
        host::Layer* fgLayer = nullptr;
    };

    XmlLevel(const Log& log, const File& file) : mLog(log), mFile(file) {}

    /// Fills `levelModule` from the file of `filePath`, which lies below "Data/Levels/" and is
    /// given without its ".xml". False when anything is missing, incomplete or refused: the log
    /// says what, and the rest is still built.
    bool loadAfterFX(std::string_view filePath, SpriteSheets spriteSheets,
                     const Placement& placement, LevelModule& levelModule);

    /// The first sheet that holds the frame. A miss is logged; it gives null when failure is
    /// allowed, and else throws `std::logic_error`.
    const SpriteSheet* _getSpriteSheet(SpriteSheets spriteSheets, std::string_view bitmapName,
                                       bool allowFailure) const;

    /// The frame of a footage layer: "Forest_Tree-Top" for the layer "Tree Top/Forest.psd" of a
    /// layered image, else "big-tree" for the source "art/big tree.png".
    static std::string getSpriteName(std::string_view layerName, std::string_view sourcePath);

    /// Replaces the height of every composition, in pixels.
    std::optional<double> overrideHeight;

private:
    /// The file's path in its shortest form, unless it may not be loaded now.
    std::optional<std::string> admit(std::string_view filePath) const;
    /// Null when the file cannot be used.
    pugi::xml_node findRoot(const std::string& path);
    bool makeProp(LevelEntity& entity, SpriteSheets spriteSheets, const Placement& placement) const;
    void checkDeclaredSize(const LevelEntity& entity, Vec2 frameSize) const;
    bool loadSubModules(LevelModule& module, SpriteSheets spriteSheets, host::Layer& layer);

    const Log& mLog;
    const File& mFile;
    /// A file is parsed once.
    std::map<std::string, pugi::xml_document> xmlLibrary;
    /// The files whose nested compositions are being loaded, the outermost first.
    std::vector<std::string> mLoading;
};

}  // namespace lumenfold::CVCommon
