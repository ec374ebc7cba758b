#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "tools/editorhost/HostedDocument.h"

namespace lumenfold::tools {

/// The host's side of the editor channel: takes the lines of the program and of the user, and
/// answers with calls.
class Conversation {
public:
    using Sender = std::function<void(std::string_view line)>;

    /// The game has no document, so `document` may be null.
    Conversation(const Log& log, HostedDocument* document, Sender send)
        : mLog(log), mDocument(document), mSend(std::move(send)) {}

    /// Whether the program can take calls: a tool can once it has handed its document over.
    bool isReady() const { return mDocument == nullptr || mDocument->isOpen(); }

    /// A message of the program. An edit that it requests is saved and then called back.
    void hearProgram(std::string_view line);
    /// A call that the user has typed. It is passed on; an edit only after it has been saved.
    void hearUser(std::string_view line);
    void reportFileChange(std::string_view path) const;

private:
    Result<> hearMessage(std::string_view name, const Value& param);
    void hearRequest(const Edit& edit);
    void commit(std::span<const Edit> edits);
    void logFrameNames(const Value& names) const;
    void call(std::string_view name, const Value& args) const;

    const Log& mLog;
    HostedDocument* mDocument;
    Sender mSend;
    /// The requests so far of the transaction that is open.
    std::optional<std::vector<Edit>> mTransaction;
};

}  // namespace lumenfold::tools
