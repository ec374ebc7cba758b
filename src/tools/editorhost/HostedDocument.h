#pragma once

#include <functional>
#include <span>
#include <string>

#include "host/core/Files.h"
#include "library/kiln/Schema.h"
#include "tools/editor/Edit.h"

namespace lumenfold::tools {

/// The host's copy of a document, which is always what has been saved.
class HostedDocument {
public:
    /// What there is to know about one kind of document.
    struct Kind {
        std::string toolName;
        CVKiln::SchemaPtr schema;
        std::function<Result<>(const Value& document)> check;
    };

    /// By the suffix of a path; empty when no tool edits such a file.
    static std::optional<Kind> kindOf(std::string_view path);

    /// Notes what the file holds now, which is what the tool is about to read.
    HostedDocument(const host::Files& files, std::string path, Kind kind);

    /// Takes the document as the tool has handed it over. The file stays as it is until an edit.
    void open(Value document) { mDocument = std::move(document); }
    bool isOpen() const { return mDocument.isTable(); }

    /// Makes all of the edits and saves the result, or fails and changes nothing. It also fails
    /// when another program has changed the file, whose work would be lost.
    Result<> commit(std::span<const Edit> edits);

private:
    std::string textOnDisk() const;
    Result<> save(const Value& document);

    const host::Files& mFiles;
    std::string mPath;
    Kind mKind;
    Value mDocument;
    /// Of the file, when it was read or written last.
    std::string mText;
};

}  // namespace lumenfold::tools
