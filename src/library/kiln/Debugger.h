#pragma once

#include <functional>
#include <string_view>

#include "base/Value.h"
#include "library/kiln/Delegate.h"
#include "library/kiln/HostChannel.h"

namespace lumenfold::CVKiln {

/// Is given the path of a changed file: relative to the distribution, with "/" between folders.
using FileListener = Listener<std::string_view>;

/// The bridge between a running program and an editor host: messages go out, and notices of
/// changed files come in. Without a host it does nothing.
class Debugger {
public:
    using ModuleReloader = std::function<void(std::string_view path)>;

    explicit Debugger(DelegateHub& hub) : dFileChanged(hub) {}

    /// Messages take the native bridge when there is one, else the debug harness, else they are
    /// dropped. Null takes a channel away.
    void setNativeBridge(HostChannel* bridge) { CVBrev = bridge; }
    void setDebugHarness(HostChannel* harness) { mDebugHarness = harness; }

    /// Installed by a program that has script modules, to reload the module of a ".lua" file.
    void setModuleReloader(ModuleReloader reloader) { _onLuaFileChange = std::move(reloader); }

    void sendMessage(std::string_view name, const Value& param) const;

    /// The host's entry: reloads the module of a script file, then tells `dFileChanged`.
    void _onFileChange(std::string_view path) const;

    Delegate<std::string_view> dFileChanged;

private:
    HostChannel* CVBrev = nullptr;
    HostChannel* mDebugHarness = nullptr;
    ModuleReloader _onLuaFileChange;
};

}  // namespace lumenfold::CVKiln
