#include "tools/editorhost/Unpickle.h"

#include <optional>
#include <vector>

#include "base/Text.h"

namespace lumenfold::tools {
namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : mRest(text) {}

    Result<Value> read() {
        while (mRest != ".") {
            if (!step()) {
                return Failure{"not the pickle of a document value"};
            }
        }
        return mStack.size() == 1 ? Result<Value>(mStack.front()) : Failure{"not one value"};
    }

private:
    bool step() {
        if (take("s")) {
            return storeEntry();
        }
        const std::optional<Value> value = readValue();
        if (value) {
            mStack.push_back(*value);
        }
        return value.has_value();
    }

    std::optional<Value> readValue() {
        if (take("N")) {
            return Value();
        }
        if (take("I01\n")) {
            return Value(true);
        }
        if (take("I00\n")) {
            return Value(false);
        }
        if (take("I") || take("F")) {
            return parseNumber(takeLine());
        }
        if (take("S\"")) {
            return readText();
        }
        if (take("(dp")) {
            mMemo.append(Value::newTable());
            return recall();
        }
        return take("g") ? recall() : std::nullopt;
    }

    std::optional<Value> recall() {
        const Value table = mMemo.table()->get(parseNumber(takeLine()).value_or(0.0));
        return table.isTable() ? std::optional(table) : std::nullopt;
    }

    std::optional<Value> readText() {
        std::string text;
        while (!take("\"\n")) {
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
        if (mStack.size() < 3 || !mStack.end()[-3].isTable() || mStack.end()[-2].isAbsent()) {
            return false;
        }
        mStack.end()[-3].set(mStack.end()[-2], mStack.back());
        mStack.resize(mStack.size() - 2);
        return true;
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
    std::vector<Value> mStack;
    /// The tables so far, which the writer numbers from 1.
    Value mMemo = Value::newTable();
};

}  // namespace

Result<Value> unpickle(std::string_view text) {
    return Reader(text).read();
}

}  // namespace lumenfold::tools
