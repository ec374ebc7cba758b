#include "library/kiln/Delegate.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Log.h"

namespace lumenfold::CVKiln {

void DelegateRecords::add(ListenerRecord record) {
    if (contains(record)) {
        const std::string firstArg = record.firstArg ? fmt::format("{}", record.firstArg) : "nil";
        mHub.log.Trace(
            TT_Warning,
            fmt::format("Trying to register a record that already exists! function: {} {}",
                        reinterpret_cast<const void*>(record.listener), firstArg));
        return;
    }
    _tRecords.push_back(record);
    mHub.dRegistered.dispatch(record);
}

void DelegateRecords::remove(ListenerRecord record) {
    if (std::erase(_tRecords, record) > 0) {
        mHub.dUnregistered.dispatch(record);
    }
}

bool DelegateRecords::contains(ListenerRecord record) const {
    return std::find(_tRecords.begin(), _tRecords.end(), record) != _tRecords.end();
}

}  // namespace lumenfold::CVKiln
