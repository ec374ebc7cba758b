#include "library/kiln/Editable.h"

namespace lumenfold::CVKiln::Editable {

Value path(const Value& table) {
    Value keys = Value::newTable();
    for (Value child = table; parentContainer(child).isTable(); child = parentContainer(child)) {
        keys.table()->insert(1, parentKey(child));
    }
    return keys;
}

Value parentContainer(const Value& table) {
    return table.isTable() ? Value(table.table()->placement().parent.lock()) : Value();
}

Value parentKey(const Value& table) {
    return table.isTable() ? table.table()->placement().key : Value();
}

}  // namespace lumenfold::CVKiln::Editable
