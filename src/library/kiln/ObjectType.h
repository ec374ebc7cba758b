#pragma once

#include "library/kiln/ContainerType.h"

namespace lumenfold::CVKiln {

/// A table in which each field has a schema of its own.
class ObjectType : public ContainerType {
public:
    explicit ObjectType(FieldSchemas fields, Text description = {}, Text group = {});

    Schema* getFieldSchema(const Value& key) const override;

    const FieldSchemas tFieldSchemas;

protected:
    void writeFields(const Value& record, Records& records) const override;
};

}  // namespace lumenfold::CVKiln
