#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace lumenfold {

class Table;

/// One value of a data document, a schema, a save file or an editor message: absent, a flag, a
/// number, a text or a table.
///
/// Tables are shared: copying a value copies a reference to the same table, and `deepCopy` makes
/// a new tree. Reading never fails. A field of something that is no table is absent, so that
/// `document["frames"][1]["name"].textOr("")` is safe whatever the document holds.
class Value {
public:
    Value() = default;
    template <std::same_as<bool> Flag>
    Value(Flag flag) : mData(flag) {}
    template <typename Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number)
        : mData(static_cast<double>(number)) {}
    Value(std::string text) : mData(std::move(text)) {}
    Value(std::string_view text) : mData(std::string(text)) {}
    Value(const char* text) : mData(std::string(text)) {}
    /// A null pointer gives the absent value.
    Value(std::shared_ptr<Table> table);

    static Value newTable();
    /// A new table of positional entries.
    static Value list(std::initializer_list<Value> items);
    /// A new table of named fields.
    static Value record(std::initializer_list<std::pair<std::string_view, Value>> fields);

    bool isAbsent() const { return std::holds_alternative<std::monostate>(mData); }
    bool isFlag() const { return std::holds_alternative<bool>(mData); }
    bool isNumber() const { return std::holds_alternative<double>(mData); }
    bool isText() const { return std::holds_alternative<std::string>(mData); }
    bool isTable() const { return std::holds_alternative<std::shared_ptr<Table>>(mData); }

    /// Each of these is empty when the value is of another kind.
    std::optional<bool> flag() const;
    std::optional<double> number() const;
    /// A number that is whole and fits an `int`.
    std::optional<int> integer() const;
    std::optional<std::string_view> text() const;
    Table* table() const;
    std::shared_ptr<Table> sharedTable() const;

    bool flagOr(bool fallback) const { return flag().value_or(fallback); }
    double numberOr(double fallback) const { return number().value_or(fallback); }
    int integerOr(int fallback) const { return integer().value_or(fallback); }
    std::string textOr(std::string_view fallback) const;

    /// The named field.
    const Value& operator[](std::string_view name) const;
    /// The entry under a whole number; a list counts from 1.
    const Value& operator[](int index) const;
    /// The entries 1, 2, 3 … of a table; none for any other value.
    std::span<const Value> items() const;

    /// Sets an entry of the table that this value refers to, which must be one.
    void set(const Value& key, Value value) const;
    /// Adds an entry at the end of the list that this value refers to, which must be a table.
    void append(Value value) const;

    /// Flags, numbers and texts are equal by value, tables by identity.
    bool operator==(const Value& other) const = default;

    /// "nil", "true", "false", the number, the text, or "table: " and the table's address.
    std::string toString() const;

private:
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Table>> mData;
};

/// A list (the entries under 1, 2, 3 … without a gap) together with fields under any other keys,
/// which keep the order in which they were first set. No entry is absent: storing the absent
/// value removes the entry.
class Table : public std::enable_shared_from_this<Table> {
public:
    struct Entry {
        Value key;
        Value value;
    };

    /// Where a table that is prepared for editing lies in its document. It is kept beside the
    /// entries, so no iteration, copy or writer shows it.
    struct Placement {
        std::weak_ptr<Table> parent;
        Value key;
    };

    const Value& get(const Value& key) const;
    const Value& field(std::string_view name) const;
    /// `key` may be anything but absent or not-a-number.
    void set(const Value& key, Value value);

    std::span<const Value> items() const { return mItems; }
    std::span<const Entry> fields() const { return mFields; }
    /// A copy of all entries: the list with its numbers as keys, then the fields.
    std::vector<Entry> entries() const;

    /// The length of the list.
    int length() const { return static_cast<int>(mItems.size()); }
    bool empty() const { return mItems.empty() && mFields.empty(); }

    void append(Value value) { set(length() + 1, std::move(value)); }
    /// Moves the entries from `index` on up. `index` runs from 1 to one past the length.
    void insert(int index, Value value);
    /// Moves the entries behind `index` down. `index` runs from 1 to the length.
    Value remove(int index);
    void clear();

    const Placement& placement() const { return mPlacement; }
    void setPlacement(Placement placement) { mPlacement = std::move(placement); }

private:
    std::optional<std::size_t> findField(const Value& key) const;
    template <typename Predicate>
    std::optional<std::size_t> findField(std::size_t hash, Predicate matches) const;
    void indexFields();
    void setField(const Value& key, Value value);
    void absorbFollowingFields();
    void spillItemsFrom(int index);

    std::vector<Value> mItems;
    std::vector<Entry> mFields;
    /// Places in `mFields` by the hash of their key. Only large tables have one, which keeps a
    /// document of very many fields from taking quadratic time to read.
    std::unordered_multimap<std::size_t, std::size_t> mFieldIndex;
    Placement mPlacement;
};

/// A copy of a whole tree, with the same sharing and cycles among its tables.
Value deepCopy(const Value& value);

/// Whether two trees hold the same entries, in whatever order. Neither may have a cycle.
bool deepEqual(const Value& a, const Value& b);

}  // namespace lumenfold
