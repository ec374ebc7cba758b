#include <cmath>

#include "library/kiln/Editable.h"
#include "library/kiln/SchemaTypes.h"

namespace lumenfold::CVKiln {
namespace {

/// What a key path leads to. Past the last key that the schema knows there is only data.
struct Place {
    Value data;
    const Schema* schema = nullptr;

    const ArrayType* listSchema() const { return dynamic_cast<const ArrayType*>(schema); }

    bool isList() const {
        return data.isTable() &&
               (schema ? listSchema() != nullptr : data.table()->fields().empty());
    }

    bool hasElement(int index) const { return index >= 1 && index <= data.table()->length(); }

    /// Only an insert or a removal may change the length of a list, and a vector has no place
    /// beyond its components.
    bool accepts(const Value& field, const Value& value) const {
        if (listSchema()) {
            return hasElement(field.integerOr(0)) && !value.isAbsent();
        }
        return !dynamic_cast<const TupleType*>(schema) || schema->getFieldSchema(field) != nullptr;
    }
};

Place walk(Place place, std::span<const Value> keys) {
    for (const Value& key : keys) {
        if (!place.data.isTable()) {
            return {};
        }
        place = {place.data.table()->get(key),
                 place.schema ? place.schema->getFieldSchema(key) : nullptr};
    }
    return place;
}

bool isKey(const Value& key) {
    return !key.isAbsent() && !std::isnan(key.numberOr(0.0));
}

bool liesWithin(Value table, const Value& ancestor) {
    while (table.isTable() && table != ancestor) {
        table = Editable::parentContainer(table);
    }
    return table.isTable();
}

/// Tells the tables of a list, from `first` on, which index they have now.
void renumber(const Value& list, int first) {
    for (int index = first; index <= list.table()->length(); ++index) {
        if (Table* element = list[index].table()) {
            element->setPlacement({element->placement().parent, index});
        }
    }
}

}  // namespace

void Schema::prepareForEditing(const Value& table, const Value& parent, const Value& key) {
    // A link back to a table further up is no new place for that table.
    if (!table.isTable() || liesWithin(parent, table)) {
        return;
    }
    table.table()->setPlacement({parent.sharedTable(), key});
    for (const Table::Entry& entry : table.table()->entries()) {
        prepareForEditing(entry.value, table, entry.key);
    }
}

bool Schema::modifyField(const Value& root, const Value& keyPath, const Value& value) const {
    const std::span<const Value> keys = keyPath.items();
    if (keys.empty()) {
        return false;
    }
    const Value& field = keys.back();
    const Place container = walk({root, this}, keys.first(keys.size() - 1));
    if (!container.data.isTable() || !isKey(field) || !container.accepts(field, value)) {
        return false;
    }
    container.data.set(field, value);
    prepareForEditing(value, container.data, field);
    if (const auto* schema = dynamic_cast<const ContainerType*>(container.schema)) {
        schema->notifyChange(container.data, field, value);
    }
    return true;
}

bool Schema::insertField(const Value& root, const Value& keyPath, int index,
                         const Value& value) const {
    const Place list = walk({root, this}, keyPath.items());
    if (!keyPath.isTable() || !list.isList() || value.isAbsent() || index < 1 ||
        index > list.data.table()->length() + 1) {
        return false;
    }
    list.data.table()->insert(index, value);
    renumber(list.data, index + 1);
    prepareForEditing(value, list.data, index);
    if (const ArrayType* schema = list.listSchema()) {
        schema->notifyInsert(list.data, index, value);
    }
    return true;
}

bool Schema::removeField(const Value& root, const Value& keyPath, int index) const {
    const Place list = walk({root, this}, keyPath.items());
    if (!keyPath.isTable() || !list.isList() || !list.hasElement(index)) {
        return false;
    }
    const Value removed = list.data.table()->remove(index);
    renumber(list.data, index);
    prepareForEditing(removed);
    if (const ArrayType* schema = list.listSchema()) {
        schema->notifyRemove(list.data, index, removed);
    }
    return true;
}

}  // namespace lumenfold::CVKiln
