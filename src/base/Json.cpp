/*
 * Turns JSON text into a tree of values and back. Reading is driven by events: the parser calls
 * the builder for each token, and the builder hangs each value on the innermost open table, so no
 * JSON tree is built in between. Writing recurses over the value, makes an ordered JSON tree and
 * prints it. Both directions hold nesting to the same limit, and the chosen encoding decides how
 * texts pass through `decode` and `encode`. The builder stores its failure, while the writer
 * throws one that `writeJson` turns into a result.
 */
#include "base/Json.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "base/Document.h"
#include "base/Text.h"

namespace lumenfold {
namespace {

using Json = nlohmann::ordered_json;

/// Above this a double no longer holds every whole number.
constexpr double kLargestExactInteger = 0x1.0p53;

/// Builds the value as the parser goes, so that too deep a nesting is refused before it is built.
class ValueBuilder final : public Json::json_sax_t {
public:
    explicit ValueBuilder(JsonText encoding) : mEncoding(encoding) {}

    // A failure outranks the root, which may already be stored when the parser meets an error, as
    // with text that follows a complete value.
    Result<Value> result() const { return mFailure ? Result<Value>(*mFailure) : mRoot; }

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(std::int64_t number) override { return add(number); }
    bool number_unsigned(std::uint64_t number) override { return add(number); }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return decode(text) && add(std::move(text)); }
    bool binary(binary_t&) override { return fail("binary value"); }
    bool start_object(std::size_t) override { return open({}); }
    bool start_array(std::size_t) override { return open(1); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(std::string& name) override {
        const bool isValid = decode(name);
        mOpenTables.back().nextKey = std::move(name);
        return isValid;
    }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
        return fail("no valid JSON at byte " + std::to_string(position));
    }

private:
    struct OpenTable {
        Value table;
        Value nextKey;
    };

    bool add(Value value) {
        if (mOpenTables.empty()) {
            mRoot = std::move(value);
            return true;
        }
        OpenTable& open = mOpenTables.back();
        open.table.set(open.nextKey, std::move(value));
        // The position in an array moves on even after a null, which stores nothing: `[1,null,3]`
        // gives a list with 1 alone and a field under the number 3. In an object the key is a text
        // and stays until `key` replaces it.
        if (const auto index = open.nextKey.number()) {
            open.nextKey = *index + 1.0;
        }
        return true;
    }

    bool open(Value firstKey) {
        if (mOpenTables.size() >= kMaxNesting) {
            return fail("tables are nested too deeply");
        }
        const Value table = Value::newTable();
        // Must come before the push, or the table would be added to itself. Both values refer to
        // one table, so members added later also show in the parent.
        add(table);
        mOpenTables.push_back({table, std::move(firstKey)});
        return true;
    }

    bool close() {
        mOpenTables.pop_back();
        return true;
    }

    // For `Bytes`, folds each character back into one byte: U+00E9, two bytes in UTF-8, becomes
    // the single byte 0xE9. A character above U+00FF has no such byte and ends the parse.
    bool decode(std::string& text) {
        if (mEncoding == JsonText::Utf8) {
            return true;
        }
        std::string bytes;
        for (std::string_view rest = text; !rest.empty();) {
            const char32_t codePoint = takeUtf8(rest);
            if (codePoint > 0xFFU) {
                return fail("a character is no byte");
            }
            bytes += static_cast<char>(codePoint);
        }
        text = std::move(bytes);
        return true;
    }

    // The false that comes back stops the parser at once, so no later event replaces the reason.
    bool fail(std::string reason) {
        mFailure = Failure{std::move(reason)};
        return false;
    }

    JsonText mEncoding;
    Value mRoot;
    std::vector<OpenTable> mOpenTables;
    std::optional<Failure> mFailure;
};

std::string encode(std::string_view text, JsonText encoding) {
    if (encoding == JsonText::Utf8) {
        return std::string(text);
    }
    std::string encoded;
    for (const char byte : text) {
        appendUtf8(encoded, static_cast<unsigned char>(byte));
    }
    return encoded;
}

Json numberToJson(double number) {
    if (!std::isfinite(number)) {
        throw Failure{"a number is not finite"};
    }
    // The range is tested before the cast, which is undefined for a double beyond 64 bits. So 3.0
    // is written as 3, while 2.5 and 1e300 stay doubles.
    const bool isWhole = number == std::floor(number) && std::abs(number) <= kLargestExactInteger;
    return isWhole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

/// Unwinds with a `Failure` at what JSON cannot hold.
Json toJson(const Value& value, JsonText encoding, int depth) {
    if (value.isNumber()) {
        return numberToJson(*value.number());
    }
    if (value.isText()) {
        return encode(*value.text(), encoding);
    }
    if (!value.isTable()) {
        return value.isFlag() ? Json(*value.flag()) : Json();
    }
    // The root counts as depth 1. A cycle is not looked for as such: it descends until it reaches
    // this limit.
    if (depth > kMaxNesting) {
        throw Failure{"tables are nested too deeply"};
    }
    // One field is enough to make an object: a list of two with a field `a` gets the names "1",
    // "2" and "a".
    const bool isList = !value.items().empty() && value.table()->fields().empty();
    Json json = isList ? Json::array() : Json::object();
    for (const Table::Entry& entry : value.table()->entries()) {
        Json member = toJson(entry.value, encoding, depth + 1);
        if (isList) {
            json.push_back(std::move(member));
        } else {
            json[encode(entry.key.toString(), encoding)] = std::move(member);
        }
    }
    return json;
}

}  // namespace

Result<Value> parseJson(std::string_view json, JsonText encoding) {
    ValueBuilder builder(encoding);
    Json::sax_parse(json, &builder);
    return builder.result();
}

Result<std::string> writeJson(const Value& value, JsonText encoding) {
    try {
        const bool asciiOnly = encoding == JsonText::Bytes;
        return toJson(value, encoding, 1).dump(-1, ' ', asciiOnly, Json::error_handler_t::replace);
    } catch (const Failure& failure) {
        return failure;
    }
}

}  // namespace lumenfold
