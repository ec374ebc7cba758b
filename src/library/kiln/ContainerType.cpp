/*
 * Keeps the edit handlers of tables and passes changes on to them. They are held by the schema and
 * dispatched by table. A change goes to the table's own handlers first and then climbs two chains
 * in step, the parents of the schema and those of the data.
 */
#include "library/kiln/ContainerType.h"

#include <algorithm>

#include "library/kiln/Editable.h"

namespace lumenfold::CVKiln {
namespace {

auto* findHandlers(auto& fields, const Value& field) {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const auto& entry) { return entry.field == field; });
    return found == fields.end() ? nullptr : &found->handlers;
}

}  // namespace

ContainerType::ContainerType(SchemaPtr values, Text description, Text group)
    : Schema("table", {}, std::move(description), std::move(group)),
      rValueSchema(std::move(values)) {
    if (rValueSchema) {
        // notifyAncestors climbs by this link, so without it a change inside a value would not
        // reach the handlers above.
        rValueSchema->rParent = this;
    }
}

Schema* ContainerType::getFieldSchema(const Value& /*key*/) const {
    return rValueSchema.get();
}

void ContainerType::registerChangeHandler(DelegateHub& hub, const Value& table, EditHandler handler,
                                          bool recursive) {
    (recursive ? tRecursiveChangeDelegates : tChangeDelegates).add(hub, table, handler);
}

void ContainerType::unregisterChangeHandler(const Value& table, EditHandler handler) {
    // The caller doesn't say which kind it registered, so the handler is taken out of both sets.
    tChangeDelegates.remove(table, handler);
    tRecursiveChangeDelegates.remove(table, handler);
}

void ContainerType::registerFieldChangeHandler(DelegateHub& hub, const Value& table,
                                               const Value& field, EditHandler handler) {
    EditHandlers* handlers = findHandlers(tFieldChangeDelegates, field);
    if (!handlers) {
        // The first handler of a field makes its entry, which stays when the handlers go. A
        // std::list doesn't move its entries, so the address taken here holds while others are
        // added.
        tFieldChangeDelegates.push_back({.field = field});
        handlers = &tFieldChangeDelegates.back().handlers;
    }
    handlers->add(hub, table, handler);
}

void ContainerType::unregisterFieldChangeHandler(const Value& table, const Value& field,
                                                 EditHandler handler) {
    if (EditHandlers* handlers = findHandlers(tFieldChangeDelegates, field)) {
        handlers->remove(table, handler);
    }
}

void ContainerType::notifyChange(const Value& table, const Value& field, const Value& value) const {
    if (const EditHandlers* handlers = findHandlers(tFieldChangeDelegates, field)) {
        handlers->dispatch(table, field, value);
    }
    tChangeDelegates.dispatch(table, field, value);
    tRecursiveChangeDelegates.dispatch(table, field, value);
    notifyAncestors(table);
}

// Ends where either the schema or the data has no parent. If a field changes in b of root.a.b, the
// handlers of a hear of key b with b as the value, and then those of root hear of key a with a.
void ContainerType::notifyAncestors(const Value& table) const {
    const Value parent = Editable::parentContainer(table);
    if (rParent && parent.isTable()) {
        rParent->tRecursiveChangeDelegates.dispatch(parent, Editable::parentKey(table), table);
        rParent->notifyAncestors(parent);
    }
}

void ContainerType::writeFields(const Value& record, Records& records) const {
    if (rValueSchema) {
        record.set("rValueSchema", recordOf(*rValueSchema, records));
    }
}

}  // namespace lumenfold::CVKiln
