/*
 * Copies particle sources into the asset folder and reports which files of the distribution have
 * changed. The constructor settles the source folder from the model file, builds that file if it
 * is a source, and starts the watches. From then on the owner calls `update` repeatedly, which
 * first builds and then collects. A failed build is only logged, so the previous copy may stay in
 * use.
 */
#include "tools/editorhost/LiveContent.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "host/core/Files.h"
#include "tools/editor/Workspace.h"

namespace lumenfold::tools {
namespace {

using Workspace::kSourceFolder;

bool isParticleSource(std::string_view path) {
    return path.ends_with(".particles") && path.find(kSourceFolder) != std::string_view::npos;
}

std::string sourceFolderOf(std::string_view modelFile) {
    // "a/Unmunged/b.particles" gives "a/Unmunged/"; a file that is no source gives position 0 and
    // so the bare folder name.
    const std::size_t at = isParticleSource(modelFile) ? modelFile.find(kSourceFolder) : 0;
    return std::string(modelFile.substr(0, at)).append(kSourceFolder);
}

}  // namespace

LiveContent::LiveContent(const CVCommon::File& file, const Log& log, std::string_view modelFile)
    : mFile(file),
      mLog(log),
      mSourceFolder(sourceFolderOf(modelFile)),
      mSources(Workspace::locate(mSourceFolder, file.files().root())) {
    build(std::string(modelFile));
    for (const std::string& folder : {file.getDataPath(""), file.getAssetPath("")}) {
        mContent.emplace_back(folder, FolderWatch(file.files().resolve(folder)));
    }
}

std::vector<std::string> LiveContent::update() {
    // Building comes before the content is asked for changes, so that a fresh copy can already be
    // among the paths returned.
    for (const std::string& name : mSources.takeChanges()) {
        build(mSourceFolder + name);
    }
    std::vector<std::string> paths;
    for (auto& [folder, watch] : mContent) {
        for (const std::string& name : watch.takeChanges()) {
            paths.push_back(folder + name);
        }
    }
    return paths;
}

void LiveContent::build(const std::string& sourcePath) const {
    if (!isParticleSource(sourcePath)) {
        return;
    }
    const host::Files& files = mFile.files();
    const std::string builtPath = mFile.getAssetPath(Workspace::particlePathOf(sourcePath));
    const Result<std::string> source = files.read(Workspace::locate(sourcePath, files.root()));
    // Reading, making the folder and writing form a chain: the first failure skips the rest and
    // supplies the reason logged below.
    Result<> built =
        source ? files.makeFolder(CVCommon::File::stripFileName(builtPath)) : source.failure();
    if (built) {
        built = files.write(builtPath, *source);
    }
    if (!built) {
        mLog.Trace(TT_Error, fmt::format("Couldn't build {}: {}", sourcePath, built.reason()));
    }
}

}  // namespace lumenfold::tools
