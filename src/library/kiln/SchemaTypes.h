#pragma once

#include <span>

#include "library/kiln/ArrayType.h"
#include "library/kiln/ObjectType.h"

// The kinds of schema that add only a name and a few fields to their base.
namespace lumenfold::CVKiln {

/// A single value: "bool", "number", "string" or a kind of the caller's own.
class BasicType : public Schema {
public:
    BasicType(std::string typeName, Value initial, Text description = {}, Text group = {});
};

/// One of a list of texts.
class EnumType : public BasicType {
public:
    EnumType(Value initial, std::vector<std::string> candidates, Text description = {},
             Text group = {});

    const std::vector<std::string> tCandidates;

protected:
    void writeFields(const Value& record, Records& records) const override;
};

/// The path of a file.
class PathType : public BasicType {
public:
    PathType(Value initial, Text root, Text subdirectory, Text extension, Text description = {},
             Text group = {});

    const Text sRoot;
    const Text sSubdirectory;
    const Text sExtension;

protected:
    void writeFields(const Value& record, Records& records) const override;
};

/// A short list of numbers, each with a meaning of its own.
class TupleType : public ObjectType {
protected:
    /// Field i is described by `components[i - 1]` and has `initial[i]` as its default.
    TupleType(std::string typeName, std::span<const char* const> components, const Value& initial,
              Text description, Text group);
};

template <int Size>
class VecType : public TupleType {
public:
    explicit VecType(const Value& initial, Text description = {}, Text group = {});

    /// An empty list when no default was given.
    const Value tDefaultVec;

protected:
    void writeFields(const Value& record, Records& records) const override;
};

using Vec2Type = VecType<2>;
using Vec3Type = VecType<3>;
using Vec4Type = VecType<4>;

/// The least x and y, then the greatest.
class RectType : public TupleType {
public:
    explicit RectType(const Value& initial, Text description = {}, Text group = {});
};

class ColorType : public TupleType {
public:
    explicit ColorType(const Value& initial, Text description = {}, Text group = {});
};

/// Time offset, value, tangent and variance.
class CurveKeyframeType : public TupleType {
public:
    explicit CurveKeyframeType(const Value& initial, Text description = {}, Text group = {});
};

/// A list of keyframes.
class CurveType : public ArrayType {
public:
    explicit CurveType(double initial, Text description = {}, Text group = {});

    /// The value of a new keyframe.
    const double defaultValue;

protected:
    void writeFields(const Value& record, Records& records) const override;
};

}  // namespace lumenfold::CVKiln
