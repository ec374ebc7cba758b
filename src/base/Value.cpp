/*
 * Implements the dynamic value and the table it can refer to. Copies of a table value share one
 * table, so a change through one shows in the others until `deepCopy` separates them. A table
 * keeps the keys 1 to n in a gapless list and other keys as fields in order of insertion, with a
 * hash index once the fields are many. `set` is where entries move between the two parts: filling
 * the next position pulls matching fields into the list, and clearing a position pushes what
 * follows out. Neither part keeps an absent value, since storing one means removal.
 */
#include "base/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "base/Text.h"

namespace lumenfold {
namespace {

const Value kAbsent;

/// Up to this many fields, looking at each is faster than hashing.
constexpr std::size_t kLargeTable = 16;

std::size_t hashOf(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

std::size_t hashOf(const Value& key) {
    if (const auto text = key.text()) {
        return hashOf(*text);
    }
    // Flags have neither text, number nor table, so they all hash as a null pointer. The
    // comparison that follows a lookup tells them apart.
    return key.isNumber() ? std::hash<double>{}(*key.number()) : std::hash<Table*>{}(key.table());
}

Table& requireTable(const Value& value) {
    if (!value.isTable()) {
        throw std::logic_error("not a table: " + value.toString());
    }
    return *value.table();
}

Value copyTree(const Value& value, std::unordered_map<const Table*, Value>& copies) {
    const Table* table = value.table();
    if (table == nullptr) {
        return value;
    }
    if (const auto known = copies.find(table); known != copies.end()) {
        return known->second;
    }
    // Registered before its entries are copied, so a table that contains itself finds its own copy
    // instead of recursing forever. Tables reached by two paths stay shared in the copy as well.
    Value copy = copies[table] = Value::newTable();
    for (const Table::Entry& entry : table->entries()) {
        copy.set(copyTree(entry.key, copies), copyTree(entry.value, copies));
    }
    return copy;
}

}  // namespace

Value::Value(std::shared_ptr<Table> table) {
    // A null pointer leaves the value absent, so code that has seen `isTable` may dereference
    // `table()`.
    if (table) {
        mData = std::move(table);
    }
}

Value Value::newTable() {
    return std::make_shared<Table>();
}

Value Value::list(std::initializer_list<Value> items) {
    Value list = newTable();
    int index = 0;
    for (const Value& item : items) {
        // An absent item still uses up its number, so the items after it become fields.
        list.set(++index, item);
    }
    return list;
}

Value Value::record(std::initializer_list<std::pair<std::string_view, Value>> fields) {
    Value record = newTable();
    for (const auto& [name, value] : fields) {
        record.set(name, value);
    }
    return record;
}

std::optional<bool> Value::flag() const {
    return isFlag() ? std::optional(std::get<bool>(mData)) : std::nullopt;
}

std::optional<double> Value::number() const {
    return isNumber() ? std::optional(std::get<double>(mData)) : std::nullopt;
}

std::optional<int> Value::integer() const {
    const double* number = std::get_if<double>(&mData);
    // The range is checked before the cast, which would be undefined outside it. NaN fails the
    // comparison with its floor, and infinity fails the range.
    if (number == nullptr || *number != std::floor(*number) ||
        *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

// The view points into this value's own string, so it must not outlive the value or a change to
// it.
std::optional<std::string_view> Value::text() const {
    return isText() ? std::optional<std::string_view>(std::get<std::string>(mData)) : std::nullopt;
}

Table* Value::table() const {
    return isTable() ? std::get<std::shared_ptr<Table>>(mData).get() : nullptr;
}

std::shared_ptr<Table> Value::sharedTable() const {
    return isTable() ? std::get<std::shared_ptr<Table>>(mData) : nullptr;
}

std::string Value::textOr(std::string_view fallback) const {
    return std::string(text().value_or(fallback));
}

const Value& Value::operator[](std::string_view name) const {
    // A value that is no table yields the absent value, so a chain such as `v["a"]["b"]` needs no
    // test at each step.
    return isTable() ? table()->field(name) : kAbsent;
}

const Value& Value::operator[](int index) const {
    return isTable() ? table()->get(index) : kAbsent;
}

std::span<const Value> Value::items() const {
    return isTable() ? table()->items() : std::span<const Value>();
}

// Const because only the shared table changes, not this reference to it. Throws for a value that
// is no table.
void Value::set(const Value& key, Value value) const {
    requireTable(*this).set(key, std::move(value));
}

void Value::append(Value value) const {
    requireTable(*this).append(std::move(value));
}

std::string Value::toString() const {
    if (isFlag()) {
        return *flag() ? "true" : "false";
    }
    if (isNumber()) {
        return formatNumber(*number());
    }
    if (isTable()) {
        return fmt::format("table: {}", static_cast<const void*>(table()));
    }
    return textOr("nil");
}

// The reference points into the table's storage, so it holds only until the table changes. A key
// that is no whole number counts as 0 here, which lies outside the list.
const Value& Table::get(const Value& key) const {
    if (const int index = key.integerOr(0); index >= 1 && index <= length()) {
        return mItems[index - 1];
    }
    const auto place = findField(key);
    return place ? mFields[*place].value : kAbsent;
}

const Value& Table::field(std::string_view name) const {
    // Searches by name without building a `Value` for the key. This works because a text key
    // hashes exactly as its `string_view` does.
    const auto place = findField(mFieldIndex.empty() ? 0 : hashOf(name),
                                 [name](const Value& key) { return key.text() == name; });
    return place ? mFields[*place].value : kAbsent;
}

void Table::set(const Value& key, Value value) {
    // NaN is refused because it equals nothing, itself included, so its entry could never be found
    // again.
    if (key.isAbsent() || std::isnan(key.numberOr(0.0))) {
        throw std::logic_error("a table has no entry under " + key.toString());
    }
    const int index = key.integerOr(0);
    if (index >= 1 && index <= length()) {
        if (value.isAbsent()) {
            // Clearing position 2 of a, b, c, d moves c and d to fields under 3 and 4, then drops
            // b, which leaves a alone in the list.
            spillItemsFrom(index + 1);
            mItems.pop_back();
        } else {
            mItems[index - 1] = std::move(value);
        }
    } else if (index == length() + 1 && !value.isAbsent()) {
        mItems.push_back(std::move(value));
        absorbFollowingFields();
    } else {
        setField(key, std::move(value));
    }
}

// Returns copies, the list first under its numbers and then the fields, so a caller may change the
// table while going through them.
std::vector<Table::Entry> Table::entries() const {
    std::vector<Entry> entries;
    entries.reserve(mItems.size() + mFields.size());
    for (const Value& item : mItems) {
        entries.push_back({entries.size() + 1, item});
    }
    entries.insert(entries.end(), mFields.begin(), mFields.end());
    return entries;
}

void Table::insert(int index, Value value) {
    if (index < 1 || index > length() + 1 || value.isAbsent()) {
        throw std::logic_error(fmt::format("cannot insert {} at {}", value.toString(), index));
    }
    mItems.insert(mItems.begin() + (index - 1), std::move(value));
    absorbFollowingFields();
}

// Closes the gap by moving later items down one position: removing 2 from a, b, c leaves a, c.
// Setting 2 to an absent value would instead keep c under 3.
Value Table::remove(int index) {
    if (index < 1 || index > length()) {
        throw std::logic_error(fmt::format("no entry to remove at {}", index));
    }
    Value removed = std::move(mItems[index - 1]);
    mItems.erase(mItems.begin() + (index - 1));
    return removed;
}

void Table::clear() {
    mItems.clear();
    mFields.clear();
    mFieldIndex.clear();
}

std::optional<std::size_t> Table::findField(const Value& key) const {
    // Without an index the search is a plain scan that ignores the hash, so none is computed.
    return findField(mFieldIndex.empty() ? 0 : hashOf(key),
                     [&key](const Value& other) { return other == key; });
}

template <typename Predicate>
std::optional<std::size_t> Table::findField(std::size_t hash, Predicate matches) const {
    if (mFieldIndex.empty()) {
        for (std::size_t place = 0; place < mFields.size(); ++place) {
            if (matches(mFields[place].key)) {
                return place;
            }
        }
        return std::nullopt;
    }
    for (auto [found, end] = mFieldIndex.equal_range(hash); found != end; ++found) {
        // Different keys can share a hash, so the key itself has to match too.
        if (matches(mFields[found->second].key)) {
            return found->second;
        }
    }
    return std::nullopt;
}

/// Adds the fields that the index lacks, which are the last ones.
void Table::indexFields() {
    if (mFields.size() > kLargeTable) {
        // The index has one entry for each indexed field, so its size is also the place of the
        // first field it lacks. This holds only if whoever erases fields clears the index first.
        for (std::size_t place = mFieldIndex.size(); place < mFields.size(); ++place) {
            mFieldIndex.emplace(hashOf(mFields[place].key), place);
        }
    }
}

void Table::setField(const Value& key, Value value) {
    const auto place = findField(key);
    if (place && value.isAbsent()) {
        mFields.erase(mFields.begin() + static_cast<std::ptrdiff_t>(*place));
        // Erasing shifts the places of all later fields, so the index is dropped and then built
        // anew below if there are still enough fields.
        mFieldIndex.clear();
    } else if (place) {
        mFields[*place].value = std::move(value);
    } else if (!value.isAbsent()) {
        mFields.push_back({key, std::move(value)});
    }
    indexFields();
}

/// The list has grown: fields under the next numbers now continue it.
void Table::absorbFollowingFields() {
    const std::size_t lengthBefore = mItems.size();
    // With a list of 1 and 2 and fields under 4 and 5, setting 3 brings both in. Emptied fields
    // stay in place during the loop, because erasing them would invalidate the places in the
    // index.
    while (const auto place = findField(length() + 1)) {
        mItems.push_back(std::exchange(mFields[*place].value, {}));
    }
    if (mItems.size() > lengthBefore) {
        std::erase_if(mFields, [](const Entry& field) { return field.value.isAbsent(); });
        mFieldIndex.clear();
        indexFields();
    }
}

/// The list is about to get a gap: what lies behind it goes on as fields.
void Table::spillItemsFrom(int index) {
    for (int key = index; key <= length(); ++key) {
        mFields.push_back({key, std::move(mItems[key - 1])});
    }
    mItems.resize(index - 1);
    indexFields();
}

Value deepCopy(const Value& value) {
    std::unordered_map<const Table*, Value> copies;
    return copyTree(value, copies);
}

bool deepEqual(const Value& a, const Value& b) {
    if (a == b || !a.isTable() || !b.isTable()) {
        return a == b;
    }
    // A key that `b` lacks yields the absent value, which equals no stored one.
    const auto hasTwin = [&b](const Table::Entry& field) {
        return deepEqual(field.value, b.table()->get(field.key));
    };
    // Items are compared in order, fields in any order. Keys are unique, so with equal counts a
    // twin for each field of `a` leaves no extra field in `b`.
    return std::ranges::equal(a.items(), b.items(), deepEqual) &&
           a.table()->fields().size() == b.table()->fields().size() &&
           std::ranges::all_of(a.table()->fields(), hasTwin);
}

}  // namespace lumenfold
