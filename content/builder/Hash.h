#pragma once

#include <string>
#include <string_view>

namespace lumenfold::content {

/// The SHA-256 digest, in hexadecimal.
std::string hashOf(std::string_view bytes);

}  // namespace lumenfold::content
