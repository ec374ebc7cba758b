#include "library/kiln/SchemaTypes.h"

#include <array>

namespace lumenfold::CVKiln {
namespace {

constexpr std::array kVectorComponents{"X component", "Y component", "Z component", "W component"};
constexpr std::array kRectComponents{"X minimum", "Y minimum", "X maximum", "Y maximum"};
constexpr std::array kColorComponents{"R component", "G component", "B component", "A component"};
constexpr std::array kKeyframeComponents{"Time offset", "Value", "Tangent", "Variance"};

FieldSchemas numberFields(std::span<const char* const> components, const Value& initial) {
    FieldSchemas fields;
    for (const char* component : components) {
        const int index = static_cast<int>(fields.size()) + 1;
        fields.push_back({index, Schema::number(initial[index], component)});
    }
    return fields;
}

}  // namespace

BasicType::BasicType(std::string typeName, Value initial, Text description, Text group)
    : Schema(std::move(typeName), std::move(initial), std::move(description), std::move(group)) {}

// Editor hosts know this type as "enum" twice, not as a kind of "string".
EnumType::EnumType(Value initial, std::vector<std::string> candidates, Text description, Text group)
    : BasicType("enum", std::move(initial), std::move(description), std::move(group)),
      tCandidates(std::move(candidates)) {
    specialize("enum");
}

void EnumType::writeFields(const Value& record, Records& /*records*/) const {
    record.set("tCandidates", valueOf(tCandidates));
}

PathType::PathType(Value initial, Text root, Text subdirectory, Text extension, Text description,
                   Text group)
    : BasicType("string", std::move(initial), std::move(description), std::move(group)),
      sRoot(std::move(root)),
      sSubdirectory(std::move(subdirectory)),
      sExtension(std::move(extension)) {
    specialize("path");
}

void PathType::writeFields(const Value& record, Records& /*records*/) const {
    record.set("sRoot", valueOf(sRoot));
    record.set("sSubdirectory", valueOf(sSubdirectory));
    record.set("sExtension", valueOf(sExtension));
}

TupleType::TupleType(std::string typeName, std::span<const char* const> components,
                     const Value& initial, Text description, Text group)
    : ObjectType(numberFields(components, initial), std::move(description), std::move(group)) {
    specialize(std::move(typeName));
}

template <int Size>
VecType<Size>::VecType(const Value& initial, Text description, Text group)
    : TupleType("vec" + std::to_string(Size), std::span(kVectorComponents).first(Size), initial,
                std::move(description), std::move(group)),
      tDefaultVec(initial.isTable() ? initial : Value::newTable()) {}

template <int Size>
void VecType<Size>::writeFields(const Value& record, Records& records) const {
    TupleType::writeFields(record, records);
    record.set("tDefaultVec", deepCopy(tDefaultVec));
}

template class VecType<2>;
template class VecType<3>;
template class VecType<4>;

RectType::RectType(const Value& initial, Text description, Text group)
    : TupleType("rect", kRectComponents, initial, std::move(description), std::move(group)) {}

ColorType::ColorType(const Value& initial, Text description, Text group)
    : TupleType("color", kColorComponents, initial, std::move(description), std::move(group)) {}

CurveKeyframeType::CurveKeyframeType(const Value& initial, Text description, Text group)
    : TupleType("curve_keyframe", kKeyframeComponents, initial, std::move(description),
                std::move(group)) {}

CurveType::CurveType(double initial, Text description, Text group)
    : ArrayType(std::make_shared<CurveKeyframeType>(Value::list({0, initial, 0, 0})),
                std::move(description), std::move(group)),
      defaultValue(initial) {
    specialize("curve");
}

void CurveType::writeFields(const Value& record, Records& records) const {
    ArrayType::writeFields(record, records);
    record.set("defaultValue", defaultValue);
}

}  // namespace lumenfold::CVKiln
