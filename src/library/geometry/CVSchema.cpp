/*
 * Builds descriptions of fields that have a type name of their own on top of a basic text or
 * object. Texts with such a name become a `NamedTextType`, which can also write further fields
 * into its record, and objects a `NamedObjectType`, which adds the name alone. `dataPath` makes
 * neither: it passes its arguments to `relativePath` with "Data" as the root.
 */
#include "library/geometry/CVSchema.h"

namespace lumenfold::CVCommon {
namespace {

using CVKiln::FieldSchemas;
using CVKiln::SchemaPtr;

/// A kind of text with further fields for the editor host.
class NamedTextType final : public CVKiln::BasicType {
public:
    NamedTextType(std::string typeName, Value initial, Text description,
                  Value fields = Value::newTable())
        : BasicType("string", std::move(initial), std::move(description)),
          mFields(std::move(fields)) {
        // The base is built as a plain "string" and specialized afterwards, so the type stays a
        // kind of text under the more specific name.
        specialize(std::move(typeName));
    }

private:
    // Adds the further fields under their own keys. With the default empty table the loop has
    // nothing to add.
    void writeFields(const Value& record, Records& /*records*/) const override {
        for (const Table::Entry& field : mFields.table()->fields()) {
            record.set(field.key, field.value);
        }
    }

    // Must hold a table, since `writeFields` goes through its entries unchecked.
    Value mFields;
};

// Needs no `writeFields` of its own: unlike the texts, these objects differ from their base by the
// name only.
class NamedObjectType final : public CVKiln::ObjectType {
public:
    NamedObjectType(std::string typeName, FieldSchemas fields, Text description)
        : ObjectType(std::move(fields), std::move(description)) {
        specialize(std::move(typeName));
    }
};

}  // namespace

SchemaPtr CVSchema::prototype(Value initial, Text description) {
    return std::make_shared<NamedTextType>("prototype", std::move(initial), std::move(description));
}

SchemaPtr CVSchema::dataPath(Value initial, Text subdirectory, Text extension, Text description) {
    return relativePath(std::move(initial), "Data", std::move(subdirectory), std::move(extension),
                        std::move(description));
}

SchemaPtr CVSchema::resource(Value initial, const Text& root, const Text& extension,
                             Text description, bool includeExtension) {
    // The three settings travel as fields of the record. The flag is passed when it is false too,
    // so the default is stated explicitly.
    return std::make_shared<NamedTextType>(
        "resource", std::move(initial), std::move(description),
        Value::record({{"sRoot", valueOf(root)},
                       {"sExtension", valueOf(extension)},
                       {"bIncludeExtension", includeExtension}}));
}

SchemaPtr CVSchema::linecode(Value initial, Text description, const Text& annotation) {
    return std::make_shared<NamedTextType>("linecode", std::move(initial), std::move(description),
                                           Value::record({{"sAnnotation", valueOf(annotation)}}));
}

SchemaPtr CVSchema::entityName(Value initial, Text description, const Text& annotation) {
    return std::make_shared<NamedTextType>("entityName", std::move(initial), std::move(description),
                                           Value::record({{"sAnnotation", valueOf(annotation)}}));
}

CVSchema::ObjectPtr CVSchema::metaData(SchemaPtr value) {
    // The key is the number 1 and not a name, so the described value sits at the first position of
    // the object's table.
    return std::make_shared<NamedObjectType>("metaData", FieldSchemas{{1, std::move(value)}},
                                             "Meta data");
}

SchemaPtr CVSchema::sequenceCommandMetaData(Value value) {
    // Editor hosts know this type by its small "m".
    return std::make_shared<NamedTextType>("sequenceCommandmetadata", std::move(value),
                                           "Sequence command meta data");
}

CVSchema::ObjectPtr CVSchema::componentTable(FieldSchemas componentSchemas, Text description) {
    return std::make_shared<NamedObjectType>("componentTable", std::move(componentSchemas),
                                             std::move(description));
}

}  // namespace lumenfold::CVCommon
