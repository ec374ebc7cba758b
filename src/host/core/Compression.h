#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace lumenfold::host {

/// What surrounds deflated data.
enum class Wrapper { Zlib, Gzip };

std::string deflate(std::string_view data, Wrapper wrapper = Wrapper::Zlib);

/// Fails for a stream that is damaged or cut short, or that holds more than `maxSize` bytes.
Result<std::string> inflate(std::string_view data, std::size_t maxSize,
                            Wrapper wrapper = Wrapper::Zlib);

}  // namespace lumenfold::host
