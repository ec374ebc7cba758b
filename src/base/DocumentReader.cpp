/*
 * Parses a data document in one pass over the text, with a position that moves forward except for
 * one short step back in `readKey`. `readDocument` checks the frame around the outer table, while
 * `readTable` and `readValue` call each other for nested ones. Below them, `accept` takes a token
 * only if it stands right here, and `expect` skips blanks first and demands it. A fault throws a
 * `Failure`, which `parseDocument` turns into its result.
 */
#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "base/Document.h"
#include "base/Text.h"

namespace lumenfold {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || isDigit(c);
}

/// A recursive-descent reader. It unwinds with a `Failure` at the first fault.
class DocumentReader {
public:
    explicit DocumentReader(std::string_view text) : mText(withoutByteOrderMark(text)) {}

    Value readDocument() {
        skipBlanks();
        if (readName() != "return") {
            fail("expected 'return'");
        }
        Value table = readTable(1);
        skipBlanks();
        accept(";");
        skipBlanks();
        if (!atEnd()) {
            fail("unexpected text after the table");
        }
        return table;
    }

private:
    Value readTable(int depth) {
        // The outer table has depth 1, so 64 levels pass and the 65th fails. This also bounds the
        // recursion on hostile or broken input.
        if (depth > kMaxNesting) {
            fail("tables are nested too deeply");
        }
        expect("{");
        Value table = Value::newTable();
        int position = 0;
        // At the end of the text `peek` gives '\0', so an unclosed table still enters the loop and
        // fails in `readValue`.
        for (skipBlanks(); peek() != '}'; skipBlanks()) {
            const Value key = readKey();
            Value value = readValue(depth);
            // Only positional entries advance the count: `{5, x = 1, 7}` puts 5 at 1 and 7 at 2. A
            // positional `nil` uses up a number too.
            table.set(key.isAbsent() ? ++position : key, std::move(value));
            skipBlanks();
            // A separator may follow the last entry. Without one the table has to close here, or
            // `expect` fails.
            if (!accept(",") && !accept(";")) {
                break;
            }
        }
        expect("}");
        return table;
    }

    /// The key and its "=", or nothing before a positional entry.
    Value readKey() {
        // `[[` or `[=[` opens a long text, which is a positional entry, not a bracketed key.
        if (peek() == '[' && !longBracketLevel()) {
            ++mPosition;
            skipBlanks();
            Value key = peek() == '"' || peek() == '\'' ? Value(readQuoted()) : readNumber();
            expect("]");
            expect("=");
            return key;
        }
        const std::size_t start = mPosition;
        const std::string_view name = readName();
        skipBlanks();
        if (!name.empty() && accept("=")) {
            return name;
        }
        // No "=" followed, so the word was a value, as in `{true}`. Going back lets `readValue`
        // read it again.
        mPosition = start;
        return {};
    }

    Value readValue(int depth) {
        skipBlanks();
        if (peek() == '{') {
            return readTable(depth + 1);
        }
        if (peek() == '"' || peek() == '\'') {
            return readQuoted();
        }
        // This tests whether a bracket stands here, not its level: `[[` has level 0 and still
        // counts.
        if (longBracketLevel()) {
            return readLongBracket();
        }
        const std::string_view name = readName();
        if (name.empty()) {
            return readNumber();
        }
        if (name != "true" && name != "false" && name != "nil") {
            fail(fmt::format("'{:.40}' is no value", name));
        }
        return name == "nil" ? Value() : Value(name == "true");
    }

    Value readNumber() {
        const std::size_t start = mPosition;
        accept("-");
        // Takes letters too, so that `12abc` is judged as a whole and not read as 12 with a rest.
        // A sign is taken only after an "e", as in `1e-5`.
        while (isNameCharacter(peek()) || peek() == '.') {
            const char taken = mText[mPosition++];
            if ((taken == 'e' || taken == 'E') && (peek() == '-' || peek() == '+')) {
                ++mPosition;
            }
        }
        const auto number = parseNumber(mText.substr(start, mPosition - start));
        if (!number) {
            fail(mPosition == start ? "expected a value" : "malformed number");
        }
        return *number;
    }

    // The caller has checked that a quote stands here. The other kind of quote may appear inside
    // unescaped.
    std::string readQuoted() {
        const char quote = mText[mPosition++];
        std::string text;
        while (peek() != quote) {
            if (atEnd() || peek() == '\n') {
                fail("unfinished text");
            }
            const char taken = mText[mPosition++];
            text += taken == '\\' ? readEscape() : taken;
        }
        ++mPosition;
        return text;
    }

    char readEscape() {
        // The two strings are matched by index: 'n' is at 3 in the first, and the newline it
        // stands for is at 3 in the second. A backslash before a real line break keeps the break.
        constexpr std::string_view kLetters = "abfnrtv\\\"'\n";
        constexpr std::string_view kMeanings = "\a\b\f\n\r\t\v\\\"'\n";
        if (const std::size_t known = kLetters.find(peek()); known != std::string_view::npos) {
            ++mPosition;
            return kMeanings[known];
        }
        const bool isHex = accept("x");
        // At most two hexadecimal or three decimal digits belong to the escape. In `\65B` the
        // parse stops at "B", so the byte is 65 and "B" remains text. `\300` doesn't fit a byte
        // and fails.
        const std::string_view digits = mText.substr(mPosition, isHex ? 2 : 3);
        unsigned char byte = 0;
        const auto [stop, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), byte, isHex ? 16 : 10);
        if (error != std::errc{}) {
            fail("unknown escape in a text");
        }
        mPosition += stop - digits.data();
        return static_cast<char>(byte);
    }

    /// The number of "=" in the opening bracket, such as "[[" or "[==[", that stands here.
    std::optional<std::size_t> longBracketLevel() const {
        if (peek() != '[') {
            return std::nullopt;
        }
        const std::size_t end = mText.find_first_not_of('=', mPosition + 1);
        if (end == std::string_view::npos || mText[end] != '[') {
            return std::nullopt;
        }
        // For `[==[` at position 0, `end` is 3, which gives level 2.
        return end - mPosition - 1;
    }

    std::string_view readLongBracket() {
        // The closing bracket is as long as the opening one, so its size also serves to step over
        // the opening.
        const std::string closing = "]" + std::string(*longBracketLevel(), '=') + "]";
        mPosition += closing.size();
        // A line break directly after the opening bracket is not part of the text.
        accept("\n");
        const std::size_t end = mText.find(closing, mPosition);
        if (end == std::string_view::npos) {
            fail("unfinished long bracket");
        }
        const std::string_view content = mText.substr(mPosition, end - mPosition);
        mPosition = end + closing.size();
        return content;
    }

    // Returns an empty name, without moving, when a digit or another character that can't begin a
    // name stands here.
    std::string_view readName() {
        const std::size_t start = mPosition;
        while (isNameCharacter(peek()) && (mPosition > start || !isDigit(peek()))) {
            ++mPosition;
        }
        return mText.substr(start, mPosition - start);
    }

    /// Comments are blanks too.
    void skipBlanks() {
        while (true) {
            // `min` turns "not found" into the end of the text. The loop runs again after each
            // comment, since more blanks or comments may follow.
            mPosition = std::min(mText.find_first_not_of(" \t\r\n", mPosition), mText.size());
            if (!accept("--")) {
                return;
            }
            if (longBracketLevel()) {
                readLongBracket();
            } else {
                mPosition = std::min(mText.find('\n', mPosition), mText.size());
            }
        }
    }

    bool atEnd() const { return mPosition >= mText.size(); }
    // The '\0' at the end lets callers compare without a bounds check. A zero byte in the text
    // looks the same, so `readQuoted` asks `atEnd` as well.
    char peek() const { return atEnd() ? '\0' : mText[mPosition]; }

    bool accept(std::string_view token) {
        const bool found = mText.substr(mPosition).starts_with(token);
        mPosition += found ? token.size() : 0;
        return found;
    }

    void expect(std::string_view token) {
        skipBlanks();
        if (!accept(token)) {
            fail(fmt::format("expected '{}'", token));
        }
    }

    [[noreturn]] void fail(std::string_view reason) const {
        const auto line = 1 + std::ranges::count(mText.substr(0, mPosition), '\n');
        throw Failure{fmt::format("line {}: {}", line, reason)};
    }

    std::string_view mText;
    // Never exceeds the size of `mText`; `substr` would throw otherwise.
    std::size_t mPosition = 0;
};

}  // namespace

Result<Value> parseDocument(std::string_view text) {
    try {
        return DocumentReader(text).readDocument();
    } catch (const Failure& failure) {
        return failure;
    }
}

}  // namespace lumenfold
