/*
 * Adds insert and remove notices to a container schema, each with its own set of handlers.
 * Registration ties a handler to one list, and a notify call dispatches the matching set before
 * the notice climbs to the tables above.
 */
#include "library/kiln/ArrayType.h"

namespace lumenfold::CVKiln {

ArrayType::ArrayType(SchemaPtr values, Text description, Text group)
    : ContainerType(std::move(values), std::move(description), std::move(group)) {
    specialize("array");
}

void ArrayType::registerFieldInsertHandler(DelegateHub& hub, const Value& list,
                                           EditHandler handler) {
    tInsertDelegates.add(hub, list, handler);
}

void ArrayType::unregisterFieldInsertHandler(const Value& list, EditHandler handler) {
    tInsertDelegates.remove(list, handler);
}

void ArrayType::registerFieldRemoveHandler(DelegateHub& hub, const Value& list,
                                           EditHandler handler) {
    tRemoveDelegates.add(hub, list, handler);
}

void ArrayType::unregisterFieldRemoveHandler(const Value& list, EditHandler handler) {
    tRemoveDelegates.remove(list, handler);
}

// The list's own change handlers, recursive ones included, hear nothing of this, since the climb
// starts at its parent.
void ArrayType::notifyInsert(const Value& list, int index, const Value& value) const {
    tInsertDelegates.dispatch(list, index, value);
    notifyAncestors(list);
}

void ArrayType::notifyRemove(const Value& list, int index, const Value& value) const {
    tRemoveDelegates.dispatch(list, index, value);
    notifyAncestors(list);
}

}  // namespace lumenfold::CVKiln
