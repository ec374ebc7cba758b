/*
 * Runs the text as a small stack program that builds one document value. Scalars, new tables and
 * references are pushed; a store pops a value and its key and puts them into the table beneath.
 * The text must end in a single full stop with exactly one item left. For instance,
 * `(dp1\nS"a"\nI5\ns.` opens table 1, pushes "a" and 5, and stores them as its entry.
 */
#include "tools/editorhost/Unpickle.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/Document.h"
#include "base/Text.h"

namespace lumenfold::tools {
namespace {

/// References let a short text stand for a huge document, which a copy or a save would spell out.
constexpr long kMaxValues = 1 << 22;

/// A value on the reader's stack.
struct Item {
    Value value;
    /// The number of a table that is still being filled.
    std::optional<double> openTable = {};
    // How many tables deep the value goes: 0 for a scalar, 1 for a table without tables in it.
    int nesting = 0;
    long valueCount = 1;
};

class Reader {
public:
    explicit Reader(std::string_view text) : mRest(text) {}

    Result<Value> read() {
        // Text that runs out, or goes on after the full stop, matches no step and fails, so the
        // loop can't run on.
        while (mRest != ".") {
            if (!step()) {
                return Failure{"not the pickle of a document value"};
            }
        }
        return mStack.size() == 1 ? Result<Value>(mStack.front().value) : Failure{"not one value"};
    }

private:
    bool step() {
        if (take("s")) {
            return storeEntry();
        }
        if (take("(dp")) {
            return openTable();
        }
        if (take("g")) {
            return recall();
        }
        const std::optional<Value> value = readValue();
        if (value) {
            mStack.push_back({*value});
        }
        return value.has_value();
    }

    std::optional<Value> readValue() {
        if (take("N")) {
            return Value();
        }
        // The flags must be tried before numbers, or they would be read as 1 and 0.
        if (take("I01\n")) {
            return Value(true);
        }
        if (take("I00\n")) {
            return Value(false);
        }
        if (take("I") || take("F")) {
            return parseNumber(takeLine());
        }
        return take("S\"") ? readText() : std::nullopt;
    }

    bool openTable() {
        mStack.push_back({.value = Value::newTable(), .openTable = ++mTableCount, .nesting = 1});
        // The number in the text must equal the running count, so tables can't be skipped,
        // repeated or renumbered.
        return parseNumber(takeLine()) == mTableCount;
    }

    bool recall() {
        // An unreadable number becomes 0, which no table has.
        const auto table = mFinishedTables.find(parseNumber(takeLine()).value_or(0.0));
        if (table == mFinishedTables.end()) {
            return false;
        }
        // The item brings its nesting and value count along, so every reference is charged as if
        // the table were spelled out.
        mStack.push_back(table->second);
        return true;
    }

    Item pop() {
        Item item = std::move(mStack.back());
        mStack.pop_back();
        // A table is finished once it leaves the stack. The number is taken off before the item is
        // copied into the map, so a recalled table counts as closed and `storeEntry` refuses to
        // add to it.
        if (const std::optional<double> number = std::exchange(item.openTable, std::nullopt)) {
            mFinishedTables.emplace(*number, item);
        }
        return item;
    }

    std::optional<Value> readText() {
        std::string text;
        while (!take("\"\n")) {
            // Escapes with a meaning of their own come before the bare backslash, after which the
            // next character stands for itself. So an escaped quote doesn't end the text.
            if (take("\\n")) {
                text += '\n';
            } else if (take("\\r")) {
                text += '\r';
            } else if (take("\\000")) {
                text += '\0';
            } else if (take("\\"); !mRest.empty()) {
                text += mRest.front();
                mRest.remove_prefix(1);
            } else {
                return std::nullopt;
            }
        }
        return text;
    }

    bool storeEntry() {
        if (mStack.size() < 3) {
            return false;
        }
        const Item entry = pop();
        const Value key = pop().value;
        // Only after both pops is the table on top of the stack.
        Item& table = mStack.back();
        if (!table.openTable || key.isAbsent() || key.isTable()) {
            return false;
        }
        table.value.set(key, entry.value);
        table.nesting = std::max(table.nesting, entry.nesting + 1);
        // A table of three scalars counts 4, and one that holds it twice counts 1 + 4 + 4 = 9.
        // Both sides have passed the limit before, so the sum can't overflow. A key stored twice
        // is counted twice.
        table.valueCount += entry.valueCount;
        return table.nesting <= kMaxNesting && table.valueCount <= kMaxValues;
    }

    bool take(std::string_view start) {
        const bool isThere = mRest.starts_with(start);
        mRest.remove_prefix(isThere ? start.size() : 0);
        return isThere;
    }

    std::string_view takeLine() {
        const std::string_view line = mRest.substr(0, mRest.find('\n'));
        mRest.remove_prefix(line.size());
        take("\n");
        return line;
    }

    std::string_view mRest;
    std::vector<Item> mStack;
    /// The writer numbers its tables from 1.
    int mTableCount = 0;
    /// Only these can be referred to, and they take no more entries, so no cycle can form.
    std::map<double, Item> mFinishedTables;
};

}  // namespace

Result<Value> unpickle(std::string_view text) {
    return Reader(text).read();
}

}  // namespace lumenfold::tools
