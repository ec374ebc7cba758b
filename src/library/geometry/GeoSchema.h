#pragma once

#include "base/Result.h"
#include "library/kiln/Schema.h"

namespace lumenfold::CVCommon {

/// The schema of a ".geo" document. The default geometry and the overrides share one node.
CVKiln::SchemaPtr makeGeoSchema();

/// Whether a document fits the schema and has every part that `Geo` reads.
Result<> checkGeoShape(const Value& tData);

/// The same, and whether its generated indices and ranges all name something. That need not hold
/// between the edits of one transaction.
Result<> checkGeoDocument(const Value& tData);

}  // namespace lumenfold::CVCommon
