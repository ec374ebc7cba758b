#pragma once

#include <functional>

namespace lumenfold {
struct Constants;
}

namespace lumenfold::playtest {

class Arguments;

/// Writes one field of `Constants`.
using Setting = std::function<void(Constants&)>;

/// Reads the name and the value of a `set` command. Throws a `Failure`.
Setting parseSetting(Arguments& arguments, bool isGameRunning);

}  // namespace lumenfold::playtest
