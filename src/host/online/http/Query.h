#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumenfold::host {

/// Keys with their values, in the order in which they are to be sent.
using Query = std::vector<std::pair<std::string, std::string>>;

/// Writes every byte but letters, digits and "-._~" as "%" and two hexadecimal digits.
std::string percentEncode(std::string_view text);

/// "key=value&key=value", with keys and values percent-encoded.
std::string encodeQuery(const Query& query);

}  // namespace lumenfold::host
