#include "library/assets/MaterialMerge.h"

#include <algorithm>

namespace lumenfold::CVCommon {
namespace {

/// What an entry of a list is known by.
using NameOf = const Value& (*)(const Value& entry);

const Value& shaderValueName(const Value& entry) {
    return entry["sName"];
}

const Value& flagName(const Value& entry) {
    return entry;
}

const Value& switchName(const Value& entry) {
    return entry[1];
}

/// Each entry replaces the entry of its name in the record's list, or is appended. A record without
/// that list takes `entries` as it is.
void mergeList(const Value& record, std::string_view field, const Value& entries, NameOf nameOf) {
    const Value& list = record[field];
    if (!list.isTable()) {
        record.set(field, entries);
        return;
    }
    for (const Value& entry : entries.items()) {
        const std::span<const Value> items = list.items();
        const auto place = std::find_if(items.begin(), items.end(), [&](const Value& item) {
            return nameOf(item) == nameOf(entry);
        });
        list.set(place - items.begin() + 1, entry);
    }
}

}  // namespace

Value mergeMaterialData(const Value& parent, const Value& child) {
    Value merged = parent.isTable() ? deepCopy(parent) : Value::newTable();
    const Value permutation = merged["tShaderPermutation"];
    const Value own = deepCopy(child);
    for (const auto& [field, value] : own.table()->fields()) {
        if (field == "tShaderValues") {
            mergeList(merged, "tShaderValues", value, shaderValueName);
        } else if (field == "tShaderPermutation" && permutation.isTable()) {
            mergeList(permutation, "tFlags", value["tFlags"], flagName);
            mergeList(permutation, "tSwitches", value["tSwitches"], switchName);
        } else if (field != "sParentMaterial") {
            merged.set(field, value);
        }
    }
    return merged;
}

}  // namespace lumenfold::CVCommon
