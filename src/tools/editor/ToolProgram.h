#pragma once

#include <memory>
#include <span>

#include "tools/editor/Editor.h"

namespace lumenfold::tools {

using ToolFactory = std::unique_ptr<Editor> (*)(Editor::Dependencies);

/// The whole of a program that is started as `NAME MODELFILE [IDENTIFIER]`: runs the tool in a
/// window, with the editor channel on standard input and output, until the window is closed or the
/// input ends. Returns the exit status; with 1, a line has said why.
int runTool(std::span<char* const> commandLine, ToolFactory makeTool);

template <typename Tool>
int runTool(int argc, char** argv) {
    return runTool({argv, argv + argc}, [](Editor::Dependencies uses) -> std::unique_ptr<Editor> {
        return std::make_unique<Tool>(std::move(uses));
    });
}

}  // namespace lumenfold::tools
