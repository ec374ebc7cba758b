/*
 * Reads a pattern's text into a fixed array of checked records. Parse takes the length first, then
 * pulls nine tokens at a time and has ToRecord turn them into numbers and test them, until a group
 * comes up short. Tokens are views into the text, and a record holds plain values, so the text
 * need not outlive the result. The first flaw ends the parse with a reason.
 */
#include "game/play/patterns/PatternFile.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/Text.h"
#include "game/play/notes/Slice.h"

namespace lumenfold {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";
// The kinds that a file may name. Point notes are not among them and are refused as unknown.
constexpr std::array kRecordKinds{BitTypeGood, BitTypeBad, BitTypeHold, BitTypeSlice};
/// Enough of a bad token to find it by.
constexpr std::size_t kMaxQuoteLength = 24;
/// Far beyond any screen and any game. Past these, the sums and speeds of play would overflow.
constexpr double kMaxNumber = 1e9;
constexpr double kMinLifetime = 1e-9;

using RecordTokens = std::array<std::string_view, 9>;

/// Removes the next token from `text`. Empty at the end.
std::string_view TakeToken(std::string_view& text) {
    // With only white space left the search finds nothing and returns a huge position, which the
    // minimum cuts to the size, so the text becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    const std::string_view token = text.substr(0, text.find_first_of(kWhiteSpace));
    text.remove_prefix(token.size());
    return token;
}

bool TakeRecord(std::string_view& text, RecordTokens& tokens) {
    std::ranges::generate(tokens, [&] { return TakeToken(text); });
    // Tokens are taken in order and are empty once the text runs out, so a filled ninth means that
    // all nine are there.
    return !tokens.back().empty();
}

Result<double> ToNumber(std::string_view token) {
    const std::optional<double> number = parseNumber(token);
    // The comparison is false for NaN, so that is refused too, with the wording for large numbers.
    if (number && std::abs(*number) <= kMaxNumber) {
        return *number;
    }
    return Failure{fmt::format("\"{}\" is {}", token.substr(0, kMaxQuoteLength),
                               number ? "too large" : "not a number")};
}

Result<PatternRecord> ToRecord(const RecordTokens& tokens) {
    std::array<double, std::tuple_size_v<RecordTokens>> fields{};
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // All nine fields must be valid numbers, even the unused speed.
        const Result<double> number = ToNumber(tokens[i]);
        if (!number) {
            return number.failure();
        }
        fields[i] = *number;
    }
    const auto [code, sector, delay, startX, startY, destX, destY, speed, lifetime] = fields;

    // Compared as doubles, so a code with a fraction matches no kind instead of being rounded to
    // one.
    const auto* kind = std::ranges::find(kRecordKinds, code,
                                         [](BitType known) { return static_cast<double>(known); });
    if (kind == kRecordKinds.end()) {
        return Failure{fmt::format("unknown kind {}", code)};
    }
    const bool isSlice = *kind == BitTypeSlice;
    // A slice with sector 16 or 3.5 fails. For notes the field is not checked, and 0 is stored
    // whatever it holds.
    if (isSlice && (sector < 0.0 || sector >= Slice::kNumSectors || sector != std::floor(sector))) {
        return Failure{fmt::format("sector {} is none of 0 to {}", sector, Slice::kNumSectors - 1)};
    }
    if (lifetime < kMinLifetime) {
        return Failure{fmt::format("lifetime {} is too short", lifetime)};
    }
    return PatternRecord{.kind = *kind,
                         .sector = isSlice ? static_cast<int>(sector) : 0,
                         .delay = delay,
                         .start = {startX, startY},
                         .destination = {destX, destY},
                         .lifetime = lifetime};
}

}  // namespace

Result<PatternFile> PatternFile::Parse(std::string_view text) {
    const std::string_view first = TakeToken(text);
    if (first.empty()) {
        return Failure{"the file is empty"};
    }
    const Result<double> length = ToNumber(first);
    if (!length) {
        return length.failure();
    }

    PatternFile file;
    file.mLength = *length;
    RecordTokens tokens;
    while (TakeRecord(text, tokens)) {
        // Tested only after a whole further record was read, so a sixteenth that is cut short is
        // dropped and does not fail the file.
        if (file.mNumRecords == kMaxRecords) {
            return Failure{fmt::format("more than {} records", kMaxRecords)};
        }
        const Result<PatternRecord> record = ToRecord(tokens);
        if (!record) {
            return Failure{fmt::format("record {}: {}", file.mNumRecords + 1, record.reason())};
        }
        file.mRecords[file.mNumRecords++] = *record;
    }
    // The tokens are those of the last, incomplete group. With 20 numbers after the length, two
    // records use 18 and the two left over set the flag; after a whole record the group is empty.
    file.mIsCutShort = !tokens.front().empty();
    return file;
}

}  // namespace lumenfold
