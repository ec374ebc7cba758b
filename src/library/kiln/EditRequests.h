#pragma once

#include <functional>

#include "base/Value.h"

namespace lumenfold::CVKiln {

/// The way to ask an editor host for a change of its document. A request changes nothing by itself:
/// the host calls back what it accepts. Every table named must be prepared for editing.
class EditRequests {
public:
    virtual ~EditRequests() = default;

    virtual void requestModifyField(const Value& tTable, const Value& field,
                                    const Value& value) = 0;
    /// `index` is the place that the element takes, from 1 to one past the length.
    virtual void requestInsertField(const Value& tTable, int index, const Value& value) = 0;
    virtual void requestRemoveField(const Value& tTable, int index) = 0;

    /// The host accepts all that `fTransaction` requests, or nothing of it.
    virtual void sendTransaction(const std::function<void()>& fTransaction) = 0;
};

}  // namespace lumenfold::CVKiln
