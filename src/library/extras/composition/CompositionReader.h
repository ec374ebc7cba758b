#pragma once

#include <optional>

#include "base/Log.h"
#include "library/extras/composition/LevelModule.h"

namespace lumenfold::CVCommon {

/// Text between the tags does not count.
bool hasChildElements(pugi::xml_node element);

/// Reads the compositions of one document into the records of a module. It makes no props and
/// opens no nested file.
class CompositionReader {
public:
    CompositionReader(const Log& log, LevelModule& module, std::optional<double> overrideHeight)
        : mLog(log), mModule(module), mOverrideHeight(overrideHeight) {}

    /// False when an incomplete composition or layer was left out; each gets an error line.
    bool read(pugi::xml_node root);

private:
    bool readComposition(pugi::xml_node composition);
    Result<> readLayer(pugi::xml_node layer);
    Result<> readShape(pugi::xml_node layer);
    Result<> readFootage(pugi::xml_node layer);
    Result<> readNested(pugi::xml_node layer);
    Result<LayerTransform> transformOf(pugi::xml_node layer) const;

    const Log& mLog;
    LevelModule& mModule;
    std::optional<double> mOverrideHeight;
    /// Of the composition being read, in pixels.
    double mHeight = 0.0;
    double mSortNudge = 0.0;
};

}  // namespace lumenfold::CVCommon
