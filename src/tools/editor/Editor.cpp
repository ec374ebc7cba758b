/*
 * Carries a tool's half of the exchange with the host that keeps the document. Changes that the
 * tool wants leave as request messages and do not touch tData; the host answers an accepted one
 * with a call, which receiveCall turns back into an Edit and applyEdit tries on a copy first.
 * Edits need the schema that ready stores, so ready has to come before the first of them.
 */
#include "tools/editor/Editor.h"

#include <fmt/core.h>

#include "host/Host.h"
#include "library/assets/Library.h"
#include "library/kiln/Editable.h"
#include "library/kiln/Pickle.h"
#include "library/kiln/SchemaCheck.h"
#include "tools/editor/Workspace.h"

namespace lumenfold::tools {

using namespace CVKiln;

// The handler that init installs captures this, so it must not stay in the host's keyboard once
// the editor is gone.
Editor::~Editor() {
    mUses.host.input.keyboard.onKey = nullptr;
}

void Editor::receiveCall(std::string_view call, const Value& args) {
    const std::optional<Edit> edit = Edit::fromCall(call, args);
    if (const Result<> done = edit ? applyEdit(*edit) : carryOut(call, args); !done) {
        mUses.host.core.log.Trace(TT_Error,
                                  fmt::format("Refused the call \"{}\": {}", call, done.reason()));
    }
}

void Editor::sendMessage(std::string_view name, const Value& param) const {
    mUses.library.debugger.sendMessage(name, param);
}

void Editor::sendTransaction(const std::function<void()>& fTransaction) {
    sendMessage(Edit::kTransactionBegin, Value::newTable());
    fTransaction();
    sendMessage(Edit::kTransactionEnd, Value::newTable());
}

void Editor::requestModifyField(const Value& tTable, const Value& field, const Value& value) {
    const Value tPath = Editable::path(tTable);
    // A modification names the field as the last key of its path, while insertion and removal give
    // the path of the list and a separate index.
    tPath.append(field);
    request({.kind = Edit::Kind::Modify, .tPath = tPath, .value = value});
}

void Editor::requestInsertField(const Value& tTable, int index, const Value& value) {
    request({Edit::Kind::Insert, Editable::path(tTable), index, value});
}

void Editor::requestInsertField(const Value& tTable, const Value& value) {
    requestAppendField(tTable, value);
}

void Editor::requestAppendField(const Value& tTable, const Value& value) {
    // Positions count from 1, so a list of three items gets its new one at index 4.
    requestInsertField(tTable, static_cast<int>(tTable.items().size()) + 1, value);
}

void Editor::requestRemoveField(const Value& tTable, int index) {
    request({Edit::Kind::Remove, Editable::path(tTable), index});
}

Result<> Editor::modifyField(const Value& tPath, const Value& value) {
    return applyEdit({.kind = Edit::Kind::Modify, .tPath = tPath, .value = value});
}

Result<> Editor::insertField(const Value& tPath, int index, const Value& value) {
    return applyEdit({Edit::Kind::Insert, tPath, index, value});
}

Result<> Editor::removeField(const Value& tPath, int index) {
    return applyEdit({Edit::Kind::Remove, tPath, index});
}

void Editor::init() {
    mUses.host.input.keyboard.onKey = [this](host::Key key, bool down) { onKeyEvent(key, down); };
}

void Editor::ready(std::string_view globalName, Value document, SchemaPtr schema) {
    tData = std::move(document);
    rSchema = std::move(schema);
    sendMessage("__editorReady", Value::record({{"identifier", identifier()},
                                                {"globalName", globalName},
                                                {"tData", Pickle::dumps(tData)},
                                                {"tSchema", Pickle::dumps(rSchema->toValue())}}));
    // Comes after the pickling above, so the host receives the document as it was handed in,
    // before any preparation.
    Schema::prepareForEditing(tData);
}

std::string Editor::modelLocation() const {
    return Workspace::locate(modelFile(), mUses.host.core.files.root());
}

Result<> Editor::applyEdit(const Edit& edit) {
    // A rehearsal on a copy, so that neither the document nor its handlers see a bad value.
    const Value trial = deepCopy(tData);
    // The copy has to be deep: applyTo changes a document through a const reference, so a plain
    // copy of the Value would share its tables and the trial would alter tData.
    Result<> sound = edit.applyTo(trial, *rSchema);
    if (sound) {
        sound = checkDocument(trial);
    }
    return sound ? edit.applyTo(tData, *rSchema) : sound;
}

Result<> Editor::checkDocument(const Value& document) const {
    return checkAgainst(*rSchema, document);
}

// The reason ends up in the log through receiveCall, which comes here for a call that
// Edit::fromCall does not take for an edit.
Result<> Editor::carryOut(std::string_view /*call*/, const Value& /*args*/) {
    return Failure{"there is no such operation"};
}

void Editor::onKeyEvent(host::Key keyCode, bool bIsDown) const {
    const host::Keyboard& keyboard = mUses.host.input.keyboard;
    // The modifiers are read when the event arrives, so a key pressed while Shift is held is sent
    // with bShift true.
    sendMessage("keyEvent", Value::record({{"keyCode", keyCode},
                                           {"bIsDown", bIsDown},
                                           {"bShift", keyboard.isDown(host::keys::kShift)},
                                           {"bControl", keyboard.isDown(host::keys::kControl)},
                                           {"bAlt", keyboard.isDown(host::keys::kAlt)}}));
}

void Editor::request(const Edit& edit) const {
    sendMessage(edit.requestName(), edit.requestParameter());
}

}  // namespace lumenfold::tools
