#include "library/kiln/Pickle.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include <fmt/core.h>

namespace lumenfold::CVKiln::Pickle {
namespace {

/// The first whole number beyond 64 signed bits.
constexpr double kIntegerLimit = 0x1p63;

class Writer {
public:
    std::string dump(const Value& value) {
        write(value);
        return mText + '.';
    }

private:
    void write(const Value& value) {
        if (value.isTable()) {
            writeTable(*value.table());
        } else if (value.isNumber()) {
            writeNumber(*value.number());
        } else if (value.isText()) {
            writeText(*value.text());
        } else if (value.isFlag()) {
            mText += *value.flag() ? "I01\n" : "I00\n";
        } else {
            mText += 'N';
        }
    }

    void writeNumber(double number) {
        if (number == std::floor(number) && number >= -kIntegerLimit && number < kIntegerLimit) {
            mText += fmt::format("I{}\n", static_cast<std::int64_t>(number));
        } else {
            // Readers also take the "inf" and "nan" that this gives.
            mText += fmt::format("F{:.6f}\n", number);
        }
    }

    void writeText(std::string_view text) {
        mText += "S\"";
        for (const char byte : text) {
            if (byte == '"' || byte == '\\') {
                mText += {'\\', byte};
            } else if (byte == '\n') {
                mText += "\\n";
            } else if (byte == '\r') {
                mText += "\\r";
            } else if (byte == '\0') {
                mText += "\\000";
            } else {
                mText += byte;
            }
        }
        mText += "\"\n";
    }

    void writeTable(const Table& table) {
        const auto [memo, isNew] = mMemo.try_emplace(&table, mMemo.size() + 1);
        mText += fmt::format("{}{}\n", isNew ? "(dp" : "g", memo->second);
        if (!isNew) {
            return;
        }
        for (const Table::Entry& entry : table.entries()) {
            write(entry.key);
            write(entry.value);
            mText += 's';
        }
    }

    std::string mText;
    std::unordered_map<const Table*, std::size_t> mMemo;
};

}  // namespace

std::string dumps(const Value& value) {
    return Writer().dump(value);
}

}  // namespace lumenfold::CVKiln::Pickle
