/*
 * Carries one change to a document between three forms: a call with arguments by position, a
 * request with named parameters, and the schema operation that makes the change. Reading and
 * writing share the table of forms, which tells the names of each kind and whether it takes an
 * index or a value. A new kind needs a row there and a case in `applyTo`.
 */
#include "tools/editor/Edit.h"

#include <array>

#include "base/Text.h"
#include "library/kiln/Pickle.h"
#include "library/kiln/Schema.h"

namespace lumenfold::tools {
namespace {

struct Form {
    Edit::Kind kind;
    std::string_view call;
    std::string_view request;
    bool hasIndex;
    bool hasValue;
};

/// In the order of the kinds.
constexpr std::array kForms{
    Form{Edit::Kind::Modify, "modifyField", "requestModifyField", false, true},
    Form{Edit::Kind::Insert, "insertField", "requestInsertField", true, true},
    Form{Edit::Kind::Remove, "removeField", "requestRemoveField", true, false},
};

// The kind serves as the position in the table, so the rows must keep the order of the
// enumerators; `at` throws for a kind without a row.
const Form& formOf(Edit::Kind kind) {
    return kForms.at(static_cast<std::size_t>(kind));
}

/// The names in a JSON object are always texts, also those that were numbers, as frames are.
Value withNumberKeys(const Value& value) {
    if (!value.isTable()) {
        return value;
    }
    Value copy = Value::newTable();
    for (const auto& [key, entry] : value.table()->entries()) {
        const std::optional<double> number = parseNumber(key.textOr(""));
        // The name "12" becomes the number 12, while one that does not parse stays as it is. The
        // result goes into a new table, which leaves the caller's unchanged.
        copy.set(number ? Value(*number) : key, withNumberKeys(entry));
    }
    return copy;
}

}  // namespace

// Arguments count from 1, with the path first. The value comes third after an index, as in an
// insertion, and second without one.
std::optional<Edit> Edit::fromCall(std::string_view call, const Value& args) {
    for (const Form& form : kForms) {
        if (form.call == call) {
            return Edit{.kind = form.kind,
                        .tPath = args[1],
                        .index = form.hasIndex ? args[2].integerOr(0) : 0,
                        .value = withNumberKeys(args[form.hasIndex ? 3 : 2])};
        }
    }
    return std::nullopt;
}

std::optional<Edit::Kind> Edit::kindOfRequest(std::string_view messageName) {
    for (const Form& form : kForms) {
        if (form.request == messageName) {
            return form.kind;
        }
    }
    return std::nullopt;
}

std::string_view Edit::callName() const {
    return formOf(kind).call;
}

Value Edit::callArguments() const {
    Value args = Value::list({tPath});
    if (formOf(kind).hasIndex) {
        args.append(index);
    }
    if (formOf(kind).hasValue) {
        args.append(value);
    }
    return args;
}

std::string_view Edit::requestName() const {
    return formOf(kind).request;
}

// The path and the value travel pickled, the index as a plain number.
Value Edit::requestParameter() const {
    Value param = Value::record({{"tPath", CVKiln::Pickle::dumps(tPath)}});
    if (formOf(kind).hasIndex) {
        param.set("index", index);
    }
    if (formOf(kind).hasValue) {
        param.set("data", CVKiln::Pickle::dumps(value));
    }
    return param;
}

Result<> Edit::applyTo(const Value& document, const CVKiln::Schema& schema) const {
    const auto apply = [&] {
        switch (kind) {
            case Kind::Modify:
                // The document gets its own copy, so that later changes to it do not reach into
                // this edit's value.
                return schema.modifyField(document, tPath, deepCopy(value));
            case Kind::Insert:
                return schema.insertField(document, tPath, index, deepCopy(value));
            case Kind::Remove:
                return schema.removeField(document, tPath, index);
        }
        return false;
    };
    // A path with a gap would be cut short there, and name something else.
    const bool isPath = tPath.isTable() && tPath.table()->fields().empty();
    return isPath && apply() ? Result<>() : Failure{"it does not fit the document"};
}

}  // namespace lumenfold::tools
