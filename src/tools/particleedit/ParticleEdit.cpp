#include "tools/particleedit/ParticleEdit.h"

#include "host/Host.h"
#include "library/assets/Library.h"
#include "library/kiln/ObjectType.h"
#include "tools/editor/Workspace.h"

namespace lumenfold::tools {
namespace {

using CVKiln::FileListener;

constexpr double kCameraDistance = 1000.0;

}  // namespace

ParticleEdit::ParticleEdit(Dependencies uses)
    : Editor(std::move(uses)),
      mParticlePath(Workspace::particlePathOf(modelFile())),
      mRuntime(mUses.host.core.log),
      mParticles({.log = mUses.host.core.log,
                  .file = mUses.library.file,
                  .dataCache = mUses.library.dataCache,
                  .graphics = mUses.library.graphics,
                  .debugger = mUses.library.debugger}),
      mManager({.log = mUses.host.core.log,
                .clock = mUses.host.core.clock,
                .profiler = mUses.host.core.profiler,
                .constants = mConstants,
                .effects = mRuntime}),
      mParticleSystem({.log = mUses.host.core.log,
                       .particles = mParticles,
                       .effects = mRuntime,
                       .manager = mManager}) {
    // Effects follow the ring's size; here they are to have the size that their source gives.
    mConstants.GameRingRadius = ParticleSystemManager::kAuthoredRingRadius;
}

ParticleEdit::~ParticleEdit() {
    mUses.host.core.application.onFrame = nullptr;
    mUses.library.debugger.dFileChanged.unregisterListener(
        FileListener::of<&ParticleEdit::onFileChanged>(*this));
}

Result<> ParticleEdit::start() {
    const auto viewports =
        mUses.library.graphics.createWindow("ParticleEdit", kWindowWidth, kWindowHeight);
    viewports.game.scale = {kWindowWidth, kWindowHeight};
    return init(viewports.game);
}

Result<> ParticleEdit::init(const host::Viewport& viewport) {
    Editor::init();
    const Result<Value> document =
        CVCommon::File::readDocument(mUses.host.core.files, modelLocation());
    if (!document) {
        return document.failure();
    }
    filterData(*document);
    ready("ParticleEdit", *document, mParticles.rSchema);

    // Mirrored like the game's, so that y grows downward.
    rCamera.setLocation(0.0, 0.0, kCameraDistance);
    rCamera.setScale(1.0, -1.0);
    mRuntime.setCamera(&rCamera);
    rLayer.viewport = &viewport;
    rLayer.camera = &rCamera;
    mUses.host.device.pushRenderPass(rLayer);

    // The particle library has registered before, so a restart finds the new data loaded.
    mUses.library.debugger.dFileChanged.registerListener(
        FileListener::of<&ParticleEdit::onFileChanged>(*this));
    mUses.host.core.application.onFrame = [this](double seconds) { mRuntime.update(seconds); };
    restartEffect();
    return {};
}

void ParticleEdit::filterData(const Value& document) const {
    for (const CVKiln::FieldSchema& field : mParticles.rSchema->tFieldSchemas) {
        const Value curve = document.table()->get(field.key);
        if (field.schema->tTypes.front() == "curve" && curve.items().size() == 1 &&
            curve[1].isNumber()) {
            document.set(field.key, Value::list({Value::list({0, curve[1], 0, 0}),
                                                 Value::list({1, curve[1], 0, 0})}));
        }
    }
}

void ParticleEdit::onFileChanged(std::string_view sPath) {
    if (mUses.library.file.getChangedAssetName(sPath) == mParticlePath) {
        restartEffect();
    }
}

void ParticleEdit::restartEffect() {
    if (rPfx) {
        rPfx->unload();
        // Which makes the manager let go of it.
        mManager.update();
    }
    rPfx = mParticleSystem.create(nullptr, mParticlePath);
    rPfx->init();
    rPfx->start();
    rPfx->addToSceneLayer(rLayer);
}

}  // namespace lumenfold::tools
