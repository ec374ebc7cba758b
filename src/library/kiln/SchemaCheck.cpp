#include "library/kiln/SchemaCheck.h"

#include <algorithm>

#include <fmt/core.h>

#include "library/kiln/SchemaTypes.h"

namespace lumenfold::CVKiln {
namespace {

template <typename Type>
const Type* as(const Schema& schema) {
    return dynamic_cast<const Type*>(&schema);
}

Result<> expect(bool holds, std::string_view what) {
    return holds ? Result<>() : Failure{fmt::format("expected {}", what)};
}

Result<> checkLeaf(const Schema& schema, const Value& value) {
    if (const auto* choice = as<EnumType>(schema)) {
        return expect(std::ranges::count(choice->tCandidates, value.textOr("")) > 0,
                      "one of the candidates");
    }
    const std::string& base = schema.tTypes.back();
    if (base == "number") {
        return expect(value.isNumber(), "a number");
    }
    if (base == "bool") {
        return expect(value.isFlag(), "true or false");
    }
    return expect(base != "string" || value.isText(), "a text");
}

Result<> checkContainer(const Schema& schema, const Table& table) {
    if (const auto* tuple = as<TupleType>(schema)) {
        const auto most = std::ssize(tuple->tFieldSchemas);
        // A colour may leave out its alpha.
        const auto least = as<ColorType>(schema) ? most - 1 : most;
        return expect(table.fields().empty() && table.length() >= least && table.length() <= most,
                      fmt::format("{} numbers", most));
    }
    return expect(!as<ArrayType>(schema) || table.fields().empty(), "a list");
}

}  // namespace

Result<> checkAgainst(const Schema& schema, const Value& value) {
    if (!as<ContainerType>(schema)) {
        return checkLeaf(schema, value);
    }
    if (!value.isTable()) {
        return Failure{"expected a table"};
    }
    const bool isConstantCurve =
        as<CurveType>(schema) && value.items().size() == 1 && value[1].isNumber();
    if (Result<> shaped = checkContainer(schema, *value.table()); !shaped || isConstantCurve) {
        return shaped;
    }
    for (const Table::Entry& entry : value.table()->entries()) {
        if (const Schema* field = schema.getFieldSchema(entry.key)) {
            if (const Result<> fits = checkAgainst(*field, entry.value); !fits) {
                return Failure{fmt::format("{}: {}", entry.key.toString(), fits.reason())};
            }
        }
    }
    return {};
}

}  // namespace lumenfold::CVKiln
