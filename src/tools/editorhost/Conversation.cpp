/*
 * Decides what happens to the lines from the program and from the user. With a document, an edit
 * from either side goes through commit, which has it saved first and then calls it back to the
 * program; that call is what makes the tool change its own copy. Requests between a begin and an
 * end message gather in mTransaction and are committed together. Without a document, the program's
 * messages are ignored and the user's lines go straight on.
 */
#include "tools/editorhost/Conversation.h"

#include <utility>

#include <fmt/core.h>

#include "base/Json.h"
#include "tools/editorhost/Unpickle.h"

namespace lumenfold::tools {
namespace {

/// A request that cannot be read gives an edit that fits no document, and so fails its transaction.
Edit readRequest(Edit::Kind kind, const Value& param) {
    const Result<Value> path = unpickle(param["tPath"].textOr(""));
    // A removal carries no data, so there is nothing to unpickle for it.
    const Result<Value> value =
        kind == Edit::Kind::Remove ? Value() : unpickle(param["data"].textOr(""));
    return path && value ? Edit{kind, *path, param["index"].integerOr(0), *value} : Edit{};
}

}  // namespace

void Conversation::hearProgram(std::string_view line) {
    const Result<Value> message = parseJson(line, JsonText::Bytes);
    const Result<> heard = message ? hearMessage((*message)["name"].textOr(""), (*message)["param"])
                                   : message.failure();
    if (!heard) {
        mLog.Trace(TT_Error, "Bad message from the program: " + heard.reason());
    }
}

void Conversation::hearUser(std::string_view line) {
    const Result<Value> typed = parseJson(line, JsonText::Bytes);
    const std::optional<Edit> edit =
        typed ? Edit::fromCall((*typed)["call"].textOr(""), (*typed)["args"]) : std::nullopt;
    if (edit && mDocument != nullptr) {
        commit({&*edit, 1});
    } else {
        // A line that is no readable JSON comes here too and reaches the program unchanged.
        mSend(line);
    }
}

void Conversation::reportFileChange(std::string_view path) const {
    call("_onFileChange", Value::list({path}));
}

Result<> Conversation::hearMessage(std::string_view name, const Value& param) {
    if (mDocument == nullptr) {
        return {};
    }
    if (const std::optional<Edit::Kind> kind = Edit::kindOfRequest(name)) {
        hearRequest(readRequest(*kind, param));
    } else if (name == Edit::kTransactionBegin) {
        mTransaction.emplace();
    } else if (name == Edit::kTransactionEnd && mTransaction) {
        // Emptied before the commit, so that requests heard later are committed on their own
        // again. An end without a begin is ignored.
        commit(*std::exchange(mTransaction, std::nullopt));
    } else if (name == "__editorReady") {
        const Result<Value> document = unpickle(param["tData"].textOr(""));
        if (!document) {
            return document.failure();
        }
        mDocument->open(*document);
    } else if (name == "frameNames") {
        const Result<Value> names = unpickle(param.textOr(""));
        if (!names) {
            return names.failure();
        }
        logFrameNames(*names);
    }
    return {};
}

void Conversation::hearRequest(const Edit& edit) {
    if (mTransaction) {
        mTransaction->push_back(edit);
    } else {
        commit({&edit, 1});
    }
}

void Conversation::commit(std::span<const Edit> edits) {
    if (const Result<> saved = mDocument->commit(edits); !saved) {
        mLog.Trace(TT_Error, "Refused an edit: " + saved.reason());
        // None of the edits is called back, so the tool's copy does not run ahead of the saved
        // document.
        return;
    }
    for (const Edit& edit : edits) {
        call(edit.callName(), edit.callArguments());
    }
    mLog.write("Saved");
}

void Conversation::logFrameNames(const Value& names) const {
    std::string line = "Frames:";
    // Stops at the first number without a text: the names "a" and "b" give "Frames: 1=a 2=b".
    for (int frame = 1; names[frame].isText(); ++frame) {
        line += fmt::format(" {}={}", frame, *names[frame].text());
    }
    mLog.write(line);
}

void Conversation::call(std::string_view name, const Value& args) const {
    const Result<std::string> line =
        writeJson(Value::record({{"call", name}, {"args", args}}), JsonText::Bytes);
    if (line) {
        mSend(*line);
    } else {
        mLog.Trace(TT_Error, fmt::format("Couldn't call {}: {}", name, line.reason()));
    }
}

}  // namespace lumenfold::tools
