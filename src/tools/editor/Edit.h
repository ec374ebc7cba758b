#pragma once

#include <optional>
#include <string_view>

#include "base/Result.h"
#include "base/Value.h"

namespace lumenfold::CVKiln {
class Schema;
}

namespace lumenfold::tools {

/// One change of a document, as a tool requests it and as its host calls it back.
struct Edit {
    enum class Kind { Modify, Insert, Remove };

    /// The names of the messages between which requests form one transaction.
    static constexpr std::string_view kTransactionBegin = "requestTransactionBegin";
    static constexpr std::string_view kTransactionEnd = "requestTransactionEnd";

    /// Empty for a call that is no edit. Bad arguments give an edit that fits no document.
    static std::optional<Edit> fromCall(std::string_view call, const Value& args);
    static std::optional<Kind> kindOfRequest(std::string_view messageName);

    std::string_view callName() const;
    Value callArguments() const;
    std::string_view requestName() const;
    Value requestParameter() const;

    /// Stores a copy of the value. A path or an index that does not fit changes nothing.
    Result<> applyTo(const Value& document, const CVKiln::Schema& schema) const;

    Kind kind = Kind::Modify;
    /// The keys that lead to the field that is modified, or to the list.
    Value tPath;
    /// In the list, from 1.
    int index = 0;
    Value value;
};

}  // namespace lumenfold::tools
