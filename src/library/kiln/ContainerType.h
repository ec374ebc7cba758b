#pragma once

#include <list>

#include "library/kiln/EditHandlers.h"
#include "library/kiln/Schema.h"

namespace lumenfold::CVKiln {

/// A table whose values all have one schema, and the base of every schema of a table. Tools that
/// want to follow the edits of a table register here.
class ContainerType : public Schema {
public:
    explicit ContainerType(SchemaPtr values, Text description = {}, Text group = {});

    Schema* getFieldSchema(const Value& key) const override;

    /// A recursive handler also hears of changes anywhere below the table, as a change of the child
    /// in which they lie.
    void registerChangeHandler(DelegateHub& hub, const Value& table, EditHandler handler,
                               bool recursive = false);
    void unregisterChangeHandler(const Value& table, EditHandler handler);

    void registerFieldChangeHandler(DelegateHub& hub, const Value& table, const Value& field,
                                    EditHandler handler);
    void unregisterFieldChangeHandler(const Value& table, const Value& field, EditHandler handler);

    /// Tells the handlers of the field, those of the table, then the recursive ones upward.
    void notifyChange(const Value& table, const Value& field, const Value& value) const;

    /// Null for an object.
    const SchemaPtr rValueSchema;

protected:
    /// Tells the recursive handlers of every table above `table`, the nearest first.
    void notifyAncestors(const Value& table) const;
    void writeFields(const Value& record, Records& records) const override;

private:
    struct FieldHandlers {
        Value field;
        EditHandlers handlers;
    };

    EditHandlers tChangeDelegates;
    EditHandlers tRecursiveChangeDelegates;
    std::list<FieldHandlers> tFieldChangeDelegates;
};

}  // namespace lumenfold::CVKiln
