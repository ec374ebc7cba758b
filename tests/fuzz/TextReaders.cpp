/*
 * Reads documents, JSON, pickles, patterns and saves, and for most of them checks that what was
 * read survives being written and read again. Input that cannot be read is an ordinary rejection
 * and returns false. A broken promise about input that was accepted goes through require, which
 * throws, so that the two cannot be confused.
 */
#include <stdexcept>

#include "base/Document.h"
#include "base/Json.h"
#include "fuzz/Readers.h"
#include "game/Constants.h"
#include "game/play/patterns/PatternFile.h"
#include "game/records/record/RecordKeeper.h"
#include "host/core/Compression.h"
#include "library/kiln/Pickle.h"
#include "support/TestCore.h"
#include "tools/editorhost/Unpickle.h"

namespace lumenfold::fuzz {
namespace {

void require(bool holds, const char* promise) {
    if (!holds) {
        throw std::logic_error(promise);
    }
}

/// Reads a text. What it yields must be written, and come back to be written the same again.
bool readAndRewrite(std::string_view input, const auto& parse, const auto& write) {
    const Result<Value> value = parse(input);
    if (!value) {
        return false;
    }
    const Result<std::string> text = write(*value);
    require(static_cast<bool>(text), "what was read can be written");
    const Result<Value> again = parse(*text);
    require(static_cast<bool>(again), "what was written can be read");
    // Compares the two written texts and not the input, which may differ in spacing or notation
    // and still mean the same.
    require(*write(*again) == *text, "nothing changes on the way");
    return true;
}

}  // namespace

bool readDocument(std::string_view input) {
    return readAndRewrite(input, parseDocument, writeDocument);
}

bool readJson(std::string_view input) {
    const auto readAs = [input](JsonText encoding) {
        return readAndRewrite(
            input, [=](std::string_view json) { return parseJson(json, encoding); },
            [=](const Value& value) { return writeJson(value, encoding); });
    };
    // The round trip has to hold in both encodings, but only the reading as UTF-8 decides whether
    // the input is accepted.
    readAs(JsonText::Bytes);
    return readAs(JsonText::Utf8);
}

bool readPickle(std::string_view input) {
    const Result<Value> value = tools::unpickle(input);
    // Needs both readings to succeed. A pickle that cannot be read back counts as rejected here
    // and does not throw.
    return value && tools::unpickle(CVKiln::Pickle::dumps(*value));
}

bool readPattern(std::string_view input) {
    return static_cast<bool>(PatternFile::Parse(input));
}

bool readSave(std::string_view input) {
    const test::TestCore host;
    // Saves are stored deflated. Text that begins with a brace is taken for bare JSON and deflated
    // first, so that changes to it reach the parser; anything else is stored as it is.
    host.write(CVCommon::SaveLoad(host.core).getSaveFilename(RecordKeeper::mFileName),
               input.starts_with('{') ? host::deflate(input) : std::string(input));
    Constants loaded;
    // Holds for every input, even one that is no save at all.
    require(RecordKeeper(host.core, loaded).SaveLeaders(), "no file stands in the way of a save");
    Constants reloaded;
    RecordKeeper(host.core, reloaded).LoadHighScores();
    // Only the rows of the leaderboards are compared, between the first Constants and a fresh one
    // filled from the file just saved.
    require(reloaded.Leaderboards.rows == loaded.Leaderboards.rows, "what was saved is loaded");
    return !loaded.FirstTimePlay;
}

}  // namespace lumenfold::fuzz
