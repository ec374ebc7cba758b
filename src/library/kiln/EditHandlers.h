#pragma once

#include <map>
#include <memory>

#include "base/Value.h"
#include "library/kiln/Delegate.h"

namespace lumenfold::CVKiln {

/// Is given the edited table, the key or list index, and the value.
using EditHandler = Listener<const Value&, const Value&, const Value&>;

/// The handlers of one kind of edit. A schema serves every table of its shape, so they are kept
/// by the identity of the table.
class EditHandlers {
public:
    void add(DelegateHub& hub, const Value& table, EditHandler handler);
    void remove(const Value& table, EditHandler handler);
    void dispatch(const Value& table, const Value& key, const Value& value) const;

private:
    // A weak key neither keeps a table alive nor is mistaken for a new table at the same address.
    std::map<std::weak_ptr<Table>, Delegate<const Value&, const Value&, const Value&>,
             std::owner_less<>>
        mDelegates;
};

}  // namespace lumenfold::CVKiln
