#pragma once

#include <string>

#include "base/Value.h"

/// The text form, pickle protocol 0, in which documents and schemas travel to an editor host.
namespace lumenfold::CVKiln::Pickle {

/// Never fails. Every table becomes a dictionary, a list one with the keys 1, 2, 3 …; a table that
/// is met again is written as a reference. Fractions keep six digits.
std::string dumps(const Value& value);

}  // namespace lumenfold::CVKiln::Pickle
