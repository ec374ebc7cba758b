#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"
#include "host/input/InputDevices.h"
#include "library/kiln/EditRequests.h"
#include "library/kiln/Schema.h"
#include "tools/editor/Edit.h"

namespace lumenfold::host {
struct Host;
}

namespace lumenfold::CVCommon {
struct Library;
}

namespace lumenfold::tools {

/// The base of a tool: its side of the conversation with the editor host. The host owns the
/// document. The tool hands it over once, then only requests edits, and changes its own copy when
/// the host calls an edit back.
class Editor : public CVKiln::EditRequests {
public:
    struct Dependencies {
        host::Host& host;
        CVCommon::Library& library;
        /// The path of the document, as the host gave it.
        std::string modelFile;
        /// What the host knows this tool by; may be absent.
        Value identifier;
    };

    /// Of every tool's window, when it opens.
    static constexpr int kWindowWidth = 640;
    static constexpr int kWindowHeight = 480;

    explicit Editor(Dependencies uses) : mUses(std::move(uses)) {}
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;
    ~Editor() override;

    /// Opens the window, reads the document and hands it to the host.
    /// Fails when the document cannot be read. Throws `host::DisplayError`.
    virtual Result<> start() = 0;

    /// Carries out a call of the host. One with an unknown name or a bad argument is logged and
    /// leaves the document as it is.
    void receiveCall(std::string_view call, const Value& args);

    const Value& identifier() const { return mUses.identifier; }
    const std::string& modelFile() const { return mUses.modelFile; }
    const Value& data() const { return tData; }

    void sendMessage(std::string_view name, const Value& param) const;
    void sendTransaction(const std::function<void()>& fTransaction) override;
    void requestModifyField(const Value& tTable, const Value& field, const Value& value) override;
    void requestInsertField(const Value& tTable, int index, const Value& value) override;
    void requestInsertField(const Value& tTable, const Value& value);
    void requestAppendField(const Value& tTable, const Value& value);
    void requestRemoveField(const Value& tTable, int index) override;

    // The edits that the host has accepted.
    Result<> modifyField(const Value& tPath, const Value& value);
    Result<> insertField(const Value& tPath, int index, const Value& value);
    Result<> removeField(const Value& tPath, int index);

protected:
    /// From here on every press and release of a key is sent to the host.
    void init();
    /// Sends the document and its schema, and prepares the document for editing.
    void ready(std::string_view globalName, Value document, CVKiln::SchemaPtr schema);

    /// Where the model file lies.
    std::string modelLocation() const;

    /// Every edit comes through here.
    virtual Result<> applyEdit(const Edit& edit);
    /// Whether the tool can work with a document. By default that is one which fits the schema.
    virtual Result<> checkDocument(const Value& document) const;
    /// The calls of the tool's own. By default there are none.
    virtual Result<> carryOut(std::string_view call, const Value& args);

    const Dependencies mUses;

private:
    void onKeyEvent(host::Key keyCode, bool bIsDown) const;
    void request(const Edit& edit) const;

    Value tData;
    CVKiln::SchemaPtr rSchema;
};

}  // namespace lumenfold::tools
