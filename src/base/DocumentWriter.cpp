/*
 * Turns a table into document text, building it in one string by recursion. `writeTable` picks the
 * layout: simple lists go on one line, and other tables get one indented line per entry, through
 * `writeLine`. Whatever can't be written throws a `Failure`, which the public function returns in
 * place of the text.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "base/Document.h"

namespace lumenfold {
namespace {

constexpr int kIndent = 4;

/// Words that other readers of the format don't take as the name of a field.
constexpr std::array<std::string_view, 22> kReservedWords{
    "and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
    "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
    "repeat",   "return", "then", "true", "until",  "while"};

// Decides whether a key can stand bare before "=". Keys such as "2x" or "end" can't and are
// written as `["end"]`. The ASCII test comes first because `isalnum` depends on the locale.
bool isPlainName(std::string_view text) {
    const auto isNameCharacter = [](unsigned char c) {
        return c < 0x80U && (std::isalnum(c) != 0 || c == '_');
    };
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) == 0 &&
           std::ranges::all_of(text, isNameCharacter) &&
           std::ranges::find(kReservedWords, text) == kReservedWords.end();
}

/// Unwinds with a `Failure` at what a document cannot hold.
class DocumentWriter {
public:
    std::string writeDocument(const Table& table) {
        mText = "return ";
        writeTable(table, 1);
        return mText + "\n";
    }

private:
    void writeTable(const Table& table, int depth) {
        // The limit is the reader's own. It also ends a cycle, since a table that contains itself
        // only gets deeper.
        if (depth > kMaxNesting) {
            throw Failure{"tables are nested too deeply"};
        }
        // Without fields or nested tables the whole table fits the short form, such as `{1, 2,
        // 3}`, or `{}` when empty.
        if (table.fields().empty() && std::ranges::none_of(table.items(), &Value::isTable)) {
            writeFlatList(table, depth);
            return;
        }
        mText += "{\n";
        // Items carry no key, so they are written in order and the reader numbers them from 1
        // again.
        for (const Value& item : table.items()) {
            writeLine({}, item, depth);
        }
        for (const Table::Entry& field : table.fields()) {
            writeLine(field.key, field.value, depth);
        }
        // The closing brace lines up with the line that opened the table: at depth 2 it gets 4
        // spaces, the entries 8.
        mText.append((depth - 1) * kIndent, ' ') += '}';
    }

    void writeFlatList(const Table& table, int depth) {
        mText += '{';
        for (const Value& item : table.items()) {
            // Comparing addresses finds the first item even when a later one has an equal value.
            mText += &item == table.items().data() ? "" : ", ";
            writeValue(item, depth);
        }
        mText += '}';
    }

    void writeLine(const Value& key, const Value& value, int depth) {
        mText.append(depth * kIndent, ' ');
        // An absent key is allowed and marks a positional item.
        if (key.isTable() || key.isFlag()) {
            throw Failure{"a key is neither a number nor a text"};
        }
        if (key.isText() && isPlainName(*key.text())) {
            mText.append(*key.text()) += " = ";
        } else if (!key.isAbsent()) {
            mText += '[';
            writeValue(key, depth);
            mText += "] = ";
        }
        writeValue(value, depth);
        mText += ",\n";
    }

    void writeValue(const Value& value, int depth) {
        if (value.isTable()) {
            writeTable(*value.table(), depth + 1);
        } else if (value.isText()) {
            writeQuoted(*value.text());
        } else if (!value.isNumber()) {
            mText += value.toString();
        } else if (std::isfinite(*value.number())) {
            // fmt prints the shortest decimal that reads back as the same number.
            mText += fmt::format("{}", *value.number());
        } else {
            throw Failure{"a number is not finite"};
        }
    }

    void writeQuoted(std::string_view text) {
        mText += '"';
        for (const char c : text) {
            // Bytes from 0x80 up pass unchanged; the cast below keeps them from counting as
            // negative control characters.
            if (c == '"' || c == '\\') {
                mText += {'\\', c};
            } else if (static_cast<unsigned char>(c) < ' ') {
                // Three digits are needed because a digit may follow: byte 1 before "2" becomes
                // `\0012`, whereas `\12` would be read as byte 12.
                mText += c == '\n' ? "\\n" : fmt::format("\\{:03}", static_cast<int>(c));
            } else {
                mText += c;
            }
        }
        mText += '"';
    }

    std::string mText;
};

}  // namespace

Result<std::string> writeDocument(const Value& table) {
    if (!table.isTable()) {
        return Failure{"a document is a table"};
    }
    try {
        return DocumentWriter().writeDocument(*table.table());
    } catch (const Failure& failure) {
        return failure;
    }
}

}  // namespace lumenfold
