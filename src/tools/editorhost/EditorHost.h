#pragma once

#include <string>

#include "base/Log.h"
#include "base/Result.h"

namespace lumenfold::tools {

/// A small editor host without a window. Starts the tool for a document, or the program that `file`
/// is, and serves it until it ends: saves its edits and calls them back, passes on the calls that
/// come on standard input, and reports changed files. The end of a pipe or of a terminal's input
/// ends the program too. Returns the program's exit status.
Result<int> runEditorHost(const std::string& file, const Log& log);

}  // namespace lumenfold::tools
