/*
 * Keeps a document in memory in step with its file. Edits go into a deep copy, which is checked
 * and written, and only a successful write makes it the document held. The text last read or
 * written is kept beside it, to notice a foreign change and to carry the opening comment into the
 * next save. `commit` works on what `open` has handed over, so `open` comes first.
 */
#include "tools/editorhost/HostedDocument.h"

#include "base/Document.h"
#include "library/effects/ParticleSchema.h"
#include "library/geometry/GeoSchema.h"
#include "library/kiln/SchemaCheck.h"

namespace lumenfold::tools {
namespace {

/// The lines of comment with which a document begins.
std::string_view headingOf(std::string_view text) {
    std::size_t end = 0;
    const auto isComment = [](std::string_view line) {
        return line.starts_with("--") && !line.starts_with("--[");
    };
    // A comment line counts only with its line break, so "-- a\n-- b\nreturn" gives the first ten
    // characters. A line that starts with "--[" ends the heading.
    while (isComment(text.substr(end)) && text.find('\n', end) != std::string_view::npos) {
        end = text.find('\n', end) + 1;
    }
    return text.substr(0, end);
}

}  // namespace

std::optional<HostedDocument::Kind> HostedDocument::kindOf(std::string_view path) {
    if (path.ends_with(".geo")) {
        return Kind{"GeoEdit", CVCommon::makeGeoSchema(), CVCommon::checkGeoDocument};
    }
    if (path.ends_with(".particles")) {
        const CVKiln::SchemaPtr schema = CVCommon::makeParticleSchema();
        return Kind{"ParticleEdit", schema,
                    [schema](const Value& document) { return checkAgainst(*schema, document); }};
    }
    return std::nullopt;
}

HostedDocument::HostedDocument(const host::Files& files, std::string path, Kind kind)
    : mFiles(files), mPath(std::move(path)), mKind(std::move(kind)), mText(textOnDisk()) {}

Result<> HostedDocument::commit(std::span<const Edit> edits) {
    // Copies of a Value share their table, so without the deep copy an edit that fails halfway
    // would leave `mDocument` partly changed.
    const Value edited = deepCopy(mDocument);
    for (const Edit& edit : edits) {
        if (Result<> applied = edit.applyTo(edited, *mKind.schema); !applied) {
            return applied;
        }
    }
    const Result<> sound = mKind.check(edited);
    return sound ? save(edited) : sound;
}

std::string HostedDocument::textOnDisk() const {
    Result<std::string> text = mFiles.read(mPath);
    // A file that can't be read counts as empty, so one that had content and then vanishes differs
    // from `mText` and stops the save.
    return text ? *std::move(text) : std::string();
}

Result<> HostedDocument::save(const Value& document) {
    if (textOnDisk() != mText) {
        return Failure{"another program has changed the file; start again to edit it here"};
    }
    const Result<std::string> body = writeDocument(document);
    if (!body) {
        return body.failure();
    }
    std::string text = std::string(headingOf(mText)) + *body;
    Result<> written = mFiles.write(mPath, text);
    if (written) {
        mDocument = document;
        mText = std::move(text);
    }
    return written;
}

}  // namespace lumenfold::tools
