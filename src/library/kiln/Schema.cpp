#include "library/kiln/Schema.h"

#include <algorithm>

#include "library/kiln/SchemaTypes.h"

namespace lumenfold::CVKiln {

SchemaPtr Schema::boolean(Value initial, Text description, Text group) {
    return std::make_shared<BasicType>("bool", std::move(initial), std::move(description),
                                       std::move(group));
}

SchemaPtr Schema::number(Value initial, Text description, Text group) {
    return std::make_shared<BasicType>("number", std::move(initial), std::move(description),
                                       std::move(group));
}

SchemaPtr Schema::string(Value initial, Text description, Text group) {
    return std::make_shared<BasicType>("string", std::move(initial), std::move(description),
                                       std::move(group));
}

SchemaPtr Schema::enumeration(Value initial, std::vector<std::string> candidates, Text description,
                              Text group) {
    return std::make_shared<EnumType>(std::move(initial), std::move(candidates),
                                      std::move(description), std::move(group));
}

SchemaPtr Schema::path(Value initial, Text folder, Text extension, Text description, Text group) {
    return std::make_shared<PathType>(std::move(initial), std::nullopt, std::move(folder),
                                      std::move(extension), std::move(description),
                                      std::move(group));
}

SchemaPtr Schema::relativePath(Value initial, Text root, Text subdirectory, Text extension,
                               Text description, Text group) {
    return std::make_shared<PathType>(std::move(initial), std::move(root), std::move(subdirectory),
                                      std::move(extension), std::move(description),
                                      std::move(group));
}

std::shared_ptr<ContainerType> Schema::table(SchemaPtr values, Text description, Text group) {
    return std::make_shared<ContainerType>(std::move(values), std::move(description),
                                           std::move(group));
}

std::shared_ptr<ArrayType> Schema::array(SchemaPtr values, Text description, Text group) {
    return std::make_shared<ArrayType>(std::move(values), std::move(description), std::move(group));
}

std::shared_ptr<ArrayType> Schema::curve(double initial, Text description, Text group) {
    return std::make_shared<CurveType>(initial, std::move(description), std::move(group));
}

std::shared_ptr<ObjectType> Schema::object(FieldSchemas fields, Text description, Text group) {
    return std::make_shared<ObjectType>(std::move(fields), std::move(description),
                                        std::move(group));
}

std::shared_ptr<ObjectType> Schema::derivedObject(const ObjectType& base, FieldSchemas fields,
                                                  Text description, Text group) {
    for (const FieldSchema& inherited : base.tFieldSchemas) {
        const auto hasSameKey = [&](const FieldSchema& own) { return own.key == inherited.key; };
        if (std::none_of(fields.begin(), fields.end(), hasSameKey)) {
            fields.push_back(inherited);
        }
    }
    return object(std::move(fields), std::move(description), std::move(group));
}

std::shared_ptr<ObjectType> Schema::vec2(const Value& initial, Text description, Text group) {
    return std::make_shared<Vec2Type>(initial, std::move(description), std::move(group));
}

std::shared_ptr<ObjectType> Schema::vec3(const Value& initial, Text description, Text group) {
    return std::make_shared<Vec3Type>(initial, std::move(description), std::move(group));
}

std::shared_ptr<ObjectType> Schema::vec4(const Value& initial, Text description, Text group) {
    return std::make_shared<Vec4Type>(initial, std::move(description), std::move(group));
}

std::shared_ptr<ObjectType> Schema::rect(const Value& initial, Text description, Text group) {
    return std::make_shared<RectType>(initial, std::move(description), std::move(group));
}

std::shared_ptr<ObjectType> Schema::color(const Value& initial, Text description, Text group) {
    return std::make_shared<ColorType>(initial, std::move(description), std::move(group));
}

Schema::Schema(std::string typeName, Value initial, Text description, Text group)
    : tTypes{std::move(typeName)},
      initial(std::move(initial)),
      sDescription(std::move(description)),
      sGroup(std::move(group)) {}

Schema* Schema::getFieldSchema(const Value& /*key*/) const {
    return nullptr;
}

Value Schema::toValue() const {
    Records records;
    return recordOf(*this, records);
}

void Schema::specialize(std::string typeName) {
    tTypes.insert(tTypes.begin(), std::move(typeName));
}

void Schema::writeFields(const Value& /*record*/, Records& /*records*/) const {}

Value Schema::recordOf(const Schema& schema, Records& records) {
    Value& record = records[&schema];
    if (record.isAbsent()) {
        record = Value::record({{"tTypes", valueOf(schema.tTypes)},
                                {"default", deepCopy(schema.initial)},
                                {"sDescription", valueOf(schema.sDescription)},
                                {"sGroup", valueOf(schema.sGroup)}});
        schema.writeFields(record, records);
    }
    return record;
}

Value Schema::valueOf(const std::vector<std::string>& texts) {
    Value list = Value::newTable();
    for (const std::string& text : texts) {
        list.append(text);
    }
    return list;
}

}  // namespace lumenfold::CVKiln
