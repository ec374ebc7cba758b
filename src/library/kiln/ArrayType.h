#pragma once

#include "library/kiln/ContainerType.h"

namespace lumenfold::CVKiln {

/// A list of values of one schema.
class ArrayType : public ContainerType {
public:
    explicit ArrayType(SchemaPtr values, Text description = {}, Text group = {});

    void registerFieldInsertHandler(DelegateHub& hub, const Value& list, EditHandler handler);
    void unregisterFieldInsertHandler(const Value& list, EditHandler handler);
    void registerFieldRemoveHandler(DelegateHub& hub, const Value& list, EditHandler handler);
    void unregisterFieldRemoveHandler(const Value& list, EditHandler handler);

    /// Each tells the list's handlers of that edit, then the recursive ones above the list.
    void notifyInsert(const Value& list, int index, const Value& value) const;
    void notifyRemove(const Value& list, int index, const Value& value) const;

private:
    EditHandlers tInsertDelegates;
    EditHandlers tRemoveDelegates;
};

}  // namespace lumenfold::CVKiln
