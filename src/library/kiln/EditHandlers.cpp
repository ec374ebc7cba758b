#include "library/kiln/EditHandlers.h"

namespace lumenfold::CVKiln {

void EditHandlers::add(DelegateHub& hub, const Value& table, EditHandler handler) {
    mDelegates.try_emplace(table.sharedTable(), hub).first->second.registerListener(handler);
}

void EditHandlers::remove(const Value& table, EditHandler handler) {
    if (const auto found = mDelegates.find(table.sharedTable()); found != mDelegates.end()) {
        found->second.unregisterListener(handler);
    }
}

void EditHandlers::dispatch(const Value& table, const Value& key, const Value& value) const {
    if (const auto found = mDelegates.find(table.sharedTable()); found != mDelegates.end()) {
        found->second.dispatch(table, key, value);
    }
}

}  // namespace lumenfold::CVKiln
