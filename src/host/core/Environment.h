#pragma once

#include <string>

namespace lumenfold::host {

enum class ConnectionType { None, WiFi, Cellular };

/// Facts about the system and the application, handed to the host from outside.
struct Environment {
    /// "Linux", "Windows", "OSX", "Android", "iOS" or anything else.
    std::string osBrand = "Linux";
    std::string osVersion;
    /// Where the application may write, without a "/" at its end. It need not exist yet.
    std::string documentFolder;

    std::string appId;
    std::string appDisplayName;
    std::string appVersion;
    std::string appBuild;

    std::string deviceManufacturer;
    std::string deviceModel;
    ConnectionType connectionType = ConnectionType::None;
    /// Stable on one machine, and no key to anything else on it.
    std::string deviceId;
    /// Known only on Android.
    std::string cpuAbi;
    std::string deviceBrand;
    std::string deviceName;
    std::string deviceProduct;

    /// Asks the system about the network. Without it, `connectionType` holds.
    ConnectionType (*probeConnection)() = nullptr;

    /// The connection as it is now.
    ConnectionType currentConnection() const {
        return probeConnection != nullptr ? probeConnection() : connectionType;
    }

    /// This machine, with the document folder `$XDG_DATA_HOME/<appName>`.
    static Environment ofDesktop(const std::string& appName);
};

}  // namespace lumenfold::host
