/*
 * Ties the geometry, its view and the host together. `start` opens the window, loads the file and
 * then runs a task that handles input once per frame. Calls and edits from the host arrive through
 * `carryOut` and `applyEdit`, while changes made here go out as requests. A stroke keeps its
 * preview in the same geometry, so whatever replaces the frame, the sheet, the mesh or the data
 * cancels the stroke first.
 */
#include "tools/geoedit/GeoEdit.h"

#include "host/Host.h"
#include "library/assets/Library.h"
#include "library/geometry/GeoSchema.h"
#include "library/kiln/Pickle.h"

namespace lumenfold::tools {

using CVCommon::Geo;

GeoEdit::~GeoEdit() {
    // The handler holds `this`, so it must not outlive the editor.
    mUses.host.input.pointer.onButton = nullptr;
    dropReference();
}

Result<> GeoEdit::start() {
    const auto viewports =
        mUses.library.graphics.createWindow("GeoEdit", kWindowWidth, kWindowHeight);
    Result<> initialized = init(viewports.ui);
    if (initialized) {
        mThread = mUses.host.core.scheduler.start(thread());
    }
    return initialized;
}

void GeoEdit::setReference(std::optional<std::string_view> sSpritePath) {
    // Choosing the same sheet again, or none when there is none, leaves a running stroke and the
    // camera alone.
    if (rGeoDeck && rGeoDeck->path == sSpritePath) {
        return;
    }
    // The camera is about to move under the pointer.
    cancelStroke();
    dropReference();
    if (sSpritePath) {
        rGeoDeck = mUses.library.graphics.loadSpriteSheet(*sSpritePath);
    }
    mView->setReference(rGeoDeck.get());
    // Without a sheet, or with one that has no frames, nothing is requested or sent.
    if (const std::optional<Rect> first = sheetRect(1)) {
        rGeo->requestModifyRect(*this, 0, *first);
        sendFrameNames();
    }
    focusCamera();
}

Result<> GeoEdit::setFrame(int frame) {
    const bool isKnown = rGeoDeck ? sheetRect(frame).has_value()
                                  : frame == 0 || frame == 1 || rGeo->hasOverride(frame);
    // Refused before anything is touched, so the stroke and the view stay as they were.
    if (!isKnown) {
        return Failure{"there is no such frame"};
    }
    cancelStroke();
    // The view's frame must be set first, because the mesh, the outline and the camera are all
    // taken from it.
    mView->setFrame(frame);
    mView->refreshMesh(*rGeo);
    rebuild();
    focusCamera();
    return {};
}

Result<> GeoEdit::customizeFrame(int frame) {
    const std::optional<Rect> rect = sheetRect(frame);
    if (!rect) {
        return Failure{"it names no frame of a reference sheet"};
    }
    rGeo->requestCustomizeFrame(*this, frame, *rect);
    return {};
}

void GeoEdit::triangulate() {
    // A preview must not get into the mesh.
    cancelStroke();
    rGeo->triangulate();
    mView->refreshMesh(*rGeo);
    rGeo->sendGeneratedData(*this);
}

void GeoEdit::showTriangulation(bool bShow) {
    if (bShow) {
        mView->refreshMesh(*rGeo);
    }
    mView->showMesh(bShow);
}

Result<> GeoEdit::init(const host::Viewport& viewport) {
    Editor::init();
    const Result<Geo> loaded = Geo::load(mUses.host.core.files, modelLocation());
    if (!loaded) {
        return loaded.failure();
    }
    rGeo = *loaded;
    rGeo->triangulate();
    ready("GeoEdit", rGeo->data(), CVCommon::makeGeoSchema());

    listenToPointer();
    mView.emplace(viewport);
    mUses.host.device.pushRenderPass(mView->rLayer);
    // No sheet is loaded yet, so frame 1 is accepted as the default geometry. The view and the
    // geometry must both exist by now.
    return setFrame(1);
}

host::Task GeoEdit::thread() {
    while (true) {
        _tickInput();
        co_await mUses.host.core.scheduler.nextFrame();
    }
}

Result<> GeoEdit::applyEdit(const Edit& edit) {
    // The host's addresses know nothing of a preview, nor the stroke's of the edit.
    cancelStroke();
    Result<> applied = Editor::applyEdit(edit);
    // Done after a failed edit too, since the cancelled stroke has changed the geometry in any
    // case.
    mView->refreshMesh(*rGeo);
    rebuild();
    return applied;
}

Result<> GeoEdit::checkDocument(const Value& document) const {
    return CVCommon::checkGeoShape(document);
}

Result<> GeoEdit::carryOut(std::string_view call, const Value& args) {
    const Value& argument = args[1];
    // An argument that is no integer becomes -1, which is a frame of no sheet.
    const int frame = argument.integerOr(-1);
    if (call == "setFrame") {
        return setFrame(frame);
    }
    if (call == "customizeFrame") {
        return customizeFrame(frame);
    }
    // An absent argument is allowed here, and takes the sheet away.
    if (call == "setReference" && (argument.isText() || argument.isAbsent())) {
        setReference(argument.text());
    } else if (call == "showTriangulation" && argument.isFlag()) {
        showTriangulation(*argument.flag());
    } else if (call == "triangulate") {
        triangulate();
    } else {
        return Failure{"no operation has this name and takes such an argument"};
    }
    return {};
}

void GeoEdit::dropReference() {
    if (rGeoDeck) {
        mUses.library.graphics.unloadSpriteSheet(rGeoDeck->path);
        rGeoDeck.reset();
    }
}

void GeoEdit::sendFrameNames() const {
    const Value names = Value::newTable();
    // Each frame gets an entry first, so the list has no gaps where a frame has no name; the names
    // then replace theirs.
    for (std::size_t i = 0; i < rGeoDeck->rects().size(); ++i) {
        names.append("");
    }
    for (const auto& [name, frame] : rGeoDeck->names()) {
        names.set(frame, name);
    }
    sendMessage("frameNames", CVKiln::Pickle::dumps(names));
}

std::optional<Rect> GeoEdit::sheetRect(int frame) const {
    if (!rGeoDeck || frame < 1 || frame > std::ssize(rGeoDeck->rects())) {
        return std::nullopt;
    }
    // Frames count from 1: a sheet of three has frames 1 to 3, and frame 3 reads `rects()[2]`.
    const CVCommon::FrameRect& rect = rGeoDeck->rects()[frame - 1];
    return Rect{rect.x0, rect.y0, rect.x1, rect.y1};
}

void GeoEdit::focusCamera() {
    const int frame = mView->frame();
    // The sheet's rectangle goes before that of the geometry, so the whole picture is in sight
    // even if the outline covers little of it.
    mView->focusCamera(sheetRect(frame).value_or(rGeo->getRect(frame)));
}

}  // namespace lumenfold::tools
