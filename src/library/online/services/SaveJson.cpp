#include "library/online/services/SaveJson.h"

#include <charconv>

#include "base/Json.h"

namespace lumenfold::CVCommon {
namespace {

/// Only the spelling that the writer uses counts as a number: "007" stays a name.
Value restoreKey(const Value& key) {
    const std::string name = key.textOr("");
    int number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return std::to_string(number) == name ? Value(number) : key;
}

/// The reader has bounded the depth.
Value restoreKeys(const Value& value) {
    if (!value.isTable()) {
        return value;
    }
    Value restored = Value::newTable();
    for (const Table::Entry& entry : value.table()->entries()) {
        restored.set(restoreKey(entry.key), restoreKeys(entry.value));
    }
    return restored;
}

}  // namespace

Result<std::string> encodeSave(const Value& table) {
    return table.isTable() ? writeJson(table) : Failure{"the value is not a table"};
}

Result<Value> decodeSave(std::string_view json) {
    const Result<Value> value = parseJson(json);
    if (!value) {
        return value.failure();
    }
    if (!value->isTable()) {
        return Failure{"the text holds no table"};
    }
    return restoreKeys(*value);
}

}  // namespace lumenfold::CVCommon
