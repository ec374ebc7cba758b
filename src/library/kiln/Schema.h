#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"
#include "base/Watch.h"

namespace lumenfold::CVKiln {

class ArrayType;
class ContainerType;
class ObjectType;
class Schema;

/// A schema may describe several places of a document, so it is shared.
using SchemaPtr = std::shared_ptr<Schema>;

/// One field of an object schema. The key is a name or a whole number.
struct FieldSchema {
    Value key;
    SchemaPtr schema;
};

using FieldSchemas = std::vector<FieldSchema>;

/// One node of the tree that describes an editable document to an editor host. The root node also
/// applies the host's edits. The kinds of node are in SchemaTypes.h, which whoever builds a schema
/// includes.
class Schema : public Watchable {
public:
    using Text = std::optional<std::string>;

    virtual ~Schema() = default;

    // The constructors. A default may be absent; that of a vector or a colour is a list.
    static SchemaPtr boolean(Value initial, Text description = {}, Text group = {});
    static SchemaPtr number(Value initial, Text description = {}, Text group = {});
    static SchemaPtr string(Value initial, Text description = {}, Text group = {});
    static SchemaPtr enumeration(Value initial, std::vector<std::string> candidates,
                                 Text description = {}, Text group = {});
    static SchemaPtr path(Value initial, Text folder, Text extension, Text description = {},
                          Text group = {});
    static SchemaPtr relativePath(Value initial, Text root, Text subdirectory, Text extension,
                                  Text description = {}, Text group = {});
    static std::shared_ptr<ContainerType> table(SchemaPtr values, Text description = {},
                                                Text group = {});
    static std::shared_ptr<ArrayType> array(SchemaPtr values, Text description = {},
                                            Text group = {});
    static std::shared_ptr<ArrayType> curve(double initial, Text description = {}, Text group = {});
    static std::shared_ptr<ObjectType> object(FieldSchemas fields, Text description = {},
                                              Text group = {});
    /// An object of `fields` and of those fields of `base` that are not among them.
    static std::shared_ptr<ObjectType> derivedObject(const ObjectType& base, FieldSchemas fields,
                                                     Text description = {}, Text group = {});
    static std::shared_ptr<ObjectType> vec2(const Value& initial, Text description = {},
                                            Text group = {});
    static std::shared_ptr<ObjectType> vec3(const Value& initial, Text description = {},
                                            Text group = {});
    static std::shared_ptr<ObjectType> vec4(const Value& initial, Text description = {},
                                            Text group = {});
    static std::shared_ptr<ObjectType> rect(const Value& initial, Text description = {},
                                            Text group = {});
    static std::shared_ptr<ObjectType> color(const Value& initial, Text description = {},
                                             Text group = {});

    /// Tells every table of a tree where it lies, for the questions of Editable.h. For a whole
    /// document, give the root alone.
    static void prepareForEditing(const Value& table, const Value& parent = {},
                                  const Value& key = {});

    /// The schema of the value under `key`, or null.
    virtual Schema* getFieldSchema(const Value& key) const;

    // The three edits, called on the schema of `root`. A key path is the list of keys that leads
    // from the root, and an index counts from 1. An edit that does not fit the document changes
    // nothing, tells no handler and answers false.
    bool modifyField(const Value& root, const Value& keyPath, const Value& value) const;
    bool insertField(const Value& root, const Value& keyPath, int index, const Value& value) const;
    bool removeField(const Value& root, const Value& keyPath, int index) const;

    /// The tree as an editor host is sent it: data only, without parents and handlers. A node that
    /// is used twice is one table.
    Value toValue() const;

    /// The type names, the most specific first.
    std::vector<std::string> tTypes;
    /// Sent as "default".
    Value initial;
    Text sDescription;
    Text sGroup;
    /// The container that took this schema last.
    Watch<const ContainerType> rParent;

protected:
    /// The records of the nodes that `toValue` has met so far.
    using Records = std::map<const Schema*, Value>;

    Schema(std::string typeName, Value initial, Text description, Text group);

    /// Puts the name of a derived type before those of its bases.
    void specialize(std::string typeName);

    /// Adds the fields of a derived type to the node's record.
    virtual void writeFields(const Value& record, Records& records) const;
    static Value recordOf(const Schema& schema, Records& records);
    static Value valueOf(const Text& text) { return text ? Value(*text) : Value(); }
    static Value valueOf(const std::vector<std::string>& texts);
};

}  // namespace lumenfold::CVKiln
