#pragma once

#include <string>
#include <string_view>

namespace lumenfold::host {

/// The platform's store of texts under keys, shared among a player's devices. A platform without
/// one, such as the desktop, hands out a null pointer in its place. No call waits for the network.
class CloudStore {
public:
    virtual ~CloudStore() = default;

    /// Whether the player lets the application use the store.
    virtual bool isEnabled() const = 0;
    /// Whether the store could be started.
    virtual bool start() = 0;
    virtual void shutdown() = 0;

    virtual void write(std::string_view key, std::string_view text) = 0;
    /// Empty when the key holds nothing.
    virtual std::string read(std::string_view key) = 0;

    virtual bool hasData(std::string_view key) const = 0;
    /// Whether another device has changed the key since this one last read or wrote it.
    virtual bool hasNewData(std::string_view key) const = 0;
};

}  // namespace lumenfold::host
