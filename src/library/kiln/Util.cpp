#include "library/kiln/Util.h"

#include <stdexcept>

namespace lumenfold::CVCommon::Util {
namespace {

void printEntries(const Log& log, const Table& table, std::optional<TraceLevel> level,
                  const std::string& prefix, std::vector<const Table*>& entered) {
    entered.push_back(&table);
    for (const Table::Entry& entry : table.entries()) {
        log.Print(level, prefix, entry.key, entry.value);
        const Table* child = entry.value.table();
        if (child && std::find(entered.begin(), entered.end(), child) == entered.end()) {
            printEntries(log, *child, level, prefix + " - ", entered);
        }
    }
    entered.pop_back();
}

}  // namespace

void printTable(const Log& log, const Value& value, std::optional<TraceLevel> level,
                std::string_view prefix) {
    if (!value.isTable()) {
        log.Print(level, std::string(prefix) + "NIL");
        return;
    }
    std::vector<const Table*> entered;
    printEntries(log, *value.table(), level, std::string(prefix), entered);
}

void assertThat(bool condition, std::string_view message) {
    if (!condition) {
        throw std::logic_error(std::string(message));
    }
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> fields;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        fields.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return fields;
}

void removeFromArray(Table& list, const Value& value) {
    const std::span<const Value> items = list.items();
    if (const auto found = std::find(items.begin(), items.end(), value); found != items.end()) {
        list.remove(static_cast<int>(found - items.begin()) + 1);
    }
}

Value arrayRandom(Random& random, const Table& list) {
    return arrayRandom(random, list.items()).value_or(Value());
}

Table& arrayShuffle(Random& random, Table& list) {
    std::vector<Value> items(list.items().begin(), list.items().end());
    int index = 0;
    for (Value& item : arrayShuffle(random, items)) {
        list.set(++index, std::move(item));
    }
    return list;
}

}  // namespace lumenfold::CVCommon::Util
