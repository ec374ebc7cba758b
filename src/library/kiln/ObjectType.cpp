#include "library/kiln/ObjectType.h"

namespace lumenfold::CVKiln {

ObjectType::ObjectType(FieldSchemas fields, Text description, Text group)
    : ContainerType(nullptr, std::move(description), std::move(group)),
      tFieldSchemas(std::move(fields)) {
    specialize("object");
    for (const FieldSchema& field : tFieldSchemas) {
        field.schema->rParent = this;
    }
}

Schema* ObjectType::getFieldSchema(const Value& key) const {
    for (const FieldSchema& field : tFieldSchemas) {
        if (field.key == key) {
            return field.schema.get();
        }
    }
    return nullptr;
}

void ObjectType::writeFields(const Value& record, Records& records) const {
    const Value fields = Value::newTable();
    for (const FieldSchema& field : tFieldSchemas) {
        fields.set(field.key, recordOf(*field.schema, records));
    }
    record.set("tFieldSchemas", fields);
}

}  // namespace lumenfold::CVKiln
