#pragma once

#include "library/extras/scripts/Interpreter.h"

namespace lumenfold::CVCommon::Util {

/// A new empty class that looks up what it lacks in `parent`, which must be a table. Its `Parent`
/// is the parent, and its `_UserData` the last class reached by following `Parent` from there.
ScriptValue createSubclass(const Interpreter& interpreter, const ScriptValue& parent);

}  // namespace lumenfold::CVCommon::Util
