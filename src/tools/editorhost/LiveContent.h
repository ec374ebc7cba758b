#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/assets/File.h"
#include "tools/editorhost/FolderWatch.h"

namespace lumenfold::tools {

/// Watches the content of a distribution and keeps its particle descriptions up to date with their
/// sources. Building one is copying it.
class LiveContent {
public:
    /// The sources are those of the "Unmunged/" folder in which `modelFile` lies, or else of the
    /// one in the working folder or the distribution. A model file that is a source is built at
    /// once.
    LiveContent(const CVCommon::File& file, const Log& log, std::string_view modelFile);

    /// Builds the sources that have changed, and returns the files of the distribution that have,
    /// as a program names them.
    std::vector<std::string> update();

private:
    void build(const std::string& sourcePath) const;

    const CVCommon::File& mFile;
    const Log& mLog;
    /// As the model file spells it, up to and with "Unmunged/".
    std::string mSourceFolder;
    FolderWatch mSources;
    /// Each with the name of its folder in the distribution.
    std::vector<std::pair<std::string, FolderWatch>> mContent;
};

}  // namespace lumenfold::tools
