/*
 * Gathers facts about a Linux desktop from environment variables, the user database, the kernel
 * and small system files. `ofDesktop` asks each helper and fills the struct in one go. Facts are
 * fixed from then on except for the connection, which `probeConnection` can look up again.
 */
#include "host/core/Environment.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace lumenfold::host {
namespace {

// A file that cannot be opened gives an empty string, because `getline` then leaves `line` as it
// was.
std::string firstLineOf(const char* path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return line;
}

/// The variable's value if it is an absolute path; the XDG rules say to ignore any other.
std::string folderFromVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : "";
}

// Tries `XDG_DATA_HOME`, then `HOME`, then the user database. A `HOME` of "/home/user" gives
// "/home/user/.local/share".
std::string dataHome() {
    if (std::string folder = folderFromVariable("XDG_DATA_HOME"); !folder.empty()) {
        return folder;
    }
    std::string home = folderFromVariable("HOME");
    if (const passwd* user = home.empty() ? ::getpwuid(::getuid()) : nullptr) {
        home = user->pw_dir;
    }
    return home + "/.local/share";
}

/// Any connection that is up counts as Wi-Fi.
ConnectionType desktopConnection() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) {
        return ConnectionType::None;
    }
    ConnectionType type = ConnectionType::None;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        // The mask looks at two flags at once: running must be set and loopback clear. The
        // loopback interface is up even on a machine without a network.
        if ((entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) {
            type = ConnectionType::WiFi;
        }
    }
    ::freeifaddrs(interfaces);
    return type;
}

/// 64 bits (FNV-1a) of the machine's 128-bit identity and the application's name: too few to
/// recover the identity from.
std::string deviceIdFor(const std::string& appName, const char* hostName) {
    const std::string machine = firstLineOf("/etc/machine-id");
    std::uint64_t hash = 0xcbf29ce484222325U;
    // Without a machine identity the host name takes its place.
    for (const char c : appName + (machine.empty() ? hostName : machine)) {
        // The cast keeps a negative `char` from being sign-extended into the upper bits of the
        // hash. The product wraps at 64 bits, as the algorithm wants.
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3U;
    }
    // Padded with zeros, so the text has 16 digits even for a small hash.
    return fmt::format("{:016x}", hash);
}

}  // namespace

Environment Environment::ofDesktop(const std::string& appName) {
    utsname system{};
    ::uname(&system);
    return {
        .osBrand = "Linux",
        .osVersion = system.release,
        .documentFolder = dataHome() + "/" + appName,
        .appDisplayName = appName,
        .deviceManufacturer = firstLineOf("/sys/class/dmi/id/sys_vendor"),
        .deviceModel = firstLineOf("/sys/class/dmi/id/product_name"),
        .connectionType = desktopConnection(),
        .deviceId = deviceIdFor(appName, system.nodename),
        .probeConnection = desktopConnection,
    };
}

}  // namespace lumenfold::host
