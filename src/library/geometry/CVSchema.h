#pragma once

#include "library/kiln/SchemaTypes.h"

namespace lumenfold::CVCommon {

/// The constructors of `CVKiln::Schema` together with those of our own kinds of field, which an
/// editor host tells from plain texts and records by their first type name. Never instantiated.
struct CVSchema : CVKiln::Schema {
    using SchemaPtr = CVKiln::SchemaPtr;
    using ObjectPtr = std::shared_ptr<CVKiln::ObjectType>;

    CVSchema() = delete;

    static SchemaPtr prototype(Value initial, Text description = {});
    /// A path below "Data".
    static SchemaPtr dataPath(Value initial, Text subdirectory, Text extension,
                              Text description = {});
    static SchemaPtr resource(Value initial, const Text& root, const Text& extension,
                              Text description = {}, bool includeExtension = false);
    static SchemaPtr linecode(Value initial, Text description = {}, const Text& annotation = {});
    static SchemaPtr entityName(Value initial, Text description = {}, const Text& annotation = {});
    /// An object whose only field, 1, is described by `value`.
    static ObjectPtr metaData(SchemaPtr value);
    /// A text whose default is `value`.
    static SchemaPtr sequenceCommandMetaData(Value value);
    static ObjectPtr componentTable(CVKiln::FieldSchemas componentSchemas, Text description = {});
};

}  // namespace lumenfold::CVCommon
