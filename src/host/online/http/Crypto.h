#pragma once

#include <string>
#include <string_view>

namespace lumenfold::host {

/// The SHA-1 digest as 40 lower-case hexadecimal digits.
std::string sha1Hex(std::string_view data);

/// A random identifier such as "1b4e28ba-2fa1-41d2-883f-0016d3cca427". It comes from the system,
/// not from the program's generator, which two runs may have seeded alike.
std::string newGuid();

}  // namespace lumenfold::host
