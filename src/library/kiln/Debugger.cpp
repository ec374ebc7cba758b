/*
 * Sends messages to the host channel that is set, and hands a changed path to the script reloader
 * before the listeners, so that these run after the reload.
 */
#include "library/kiln/Debugger.h"

namespace lumenfold::CVKiln {

void Debugger::sendMessage(std::string_view name, const Value& param) const {
    if (HostChannel* channel = CVBrev ? CVBrev : mDebugHarness) {
        channel->sendMessage(
            {.source = "cvkiln.debugger", .name = std::string(name), .param = param});
    }
}

void Debugger::_onFileChange(std::string_view path) const {
    if (_onLuaFileChange && path.ends_with(".lua")) {
        _onLuaFileChange(path);
    }
    dFileChanged.dispatch(path);
}

}  // namespace lumenfold::CVKiln
