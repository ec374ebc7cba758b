#pragma once

#include <string>

#include "base/Value.h"

namespace lumenfold::CVKiln {

/// What a program tells its editor host.
struct HostMessage {
    std::string source;
    std::string name;
    /// Its shape depends on the name.
    Value param;
};

/// A way to the editor host.
class HostChannel {
public:
    virtual ~HostChannel() = default;

    virtual void sendMessage(const HostMessage& message) = 0;
};

}  // namespace lumenfold::CVKiln
