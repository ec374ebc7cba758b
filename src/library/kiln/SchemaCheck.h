#pragma once

#include "base/Result.h"
#include "base/Value.h"

namespace lumenfold::CVKiln {

class Schema;

/// Whether a value is of the kind that its schema describes, all the way down. An object may lack
/// fields and have unknown ones. The reason of a failure begins with the keys that lead to the
/// fault, as in "tPolygons: 2: expected a table".
Result<> checkAgainst(const Schema& schema, const Value& value);

}  // namespace lumenfold::CVKiln
