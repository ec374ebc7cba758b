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

    /// This machine, with the document folder `$XDG_DATA_HOME/<appName>`.
    static Environment ofDesktop(const std::string& appName);
};

}  // namespace lumenfold::host
