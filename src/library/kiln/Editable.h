#pragma once

#include "base/Value.h"

/// Where a table lies in its document, once `Schema::prepareForEditing` has reached it. The edits
/// of a schema keep the answers true.
namespace lumenfold::CVKiln::Editable {

/// A new list of the keys from the root to the table; empty for the root and for a removed table.
Value path(const Value& table);

/// Both are absent for the root and for a removed table.
Value parentContainer(const Value& table);
Value parentKey(const Value& table);

}  // namespace lumenfold::CVKiln::Editable
