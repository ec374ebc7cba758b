/*
 * Runs one editor tool as a whole process: builds the host, the library and the channel, lets the
 * factory make the tool, starts it and then polls the channel from the desktop loop until that
 * loop quits. A failed start or a DisplayError ends as a line on standard error and a failing exit
 * status.
 */
#include "tools/editor/ToolProgram.h"

#include <cstdlib>

#include <fmt/core.h>

#include "host/Host.h"
#include "host/render/window/WindowDisplay.h"
#include "library/assets/Library.h"
#include "library/kiln/EditorChannel.h"
#include "tools/editor/Workspace.h"

namespace lumenfold::tools {
namespace {

Result<> run(ToolFactory makeTool, const std::string& modelFile, const Value& identifier) {
    host::SystemClock clock;
    host::WindowDisplay window;
    host::Host host(clock, window,
                    {.root = Workspace::distributionFolder(),
                     .environment = host::Environment::ofDesktop("Lumenfold")});
    CVCommon::Library library(host.core, host.device);
    CVKiln::EditorChannel channel(host.core.log, library.debugger);

    // Declared last, so it is destroyed first: the editor's destructor still reaches into the
    // host.
    const std::unique_ptr<Editor> tool = makeTool({host, library, modelFile, identifier});
    if (const Result<> started = tool->start(); !started) {
        return Failure{fmt::format("Cannot edit {}: {}", modelFile, started.reason())};
    }
    // Set only after start has succeeded and before the first poll, so calls meet a started tool.
    channel.setCallHandler([&](std::string_view call, const Value& args) {
        tool->receiveCall(call, args);
        return true;
    });
    host.runOnDesktop([&] {
        channel.poll();
        if (channel.hasEnded()) {
            host.core.frameLoop.requestQuit();
        }
    });
    return {};
}

int fail(std::string_view why) {
    Log::toStandardError(why);
    return EXIT_FAILURE;
}

}  // namespace

int runTool(std::span<char* const> commandLine, ToolFactory makeTool) {
    if (commandLine.size() != 2 && commandLine.size() != 3) {
        return fail(fmt::format("Usage: {} MODELFILE [IDENTIFIER]", commandLine[0]));
    }
    try {
        // Without a third word the identifier is an empty Value, which Editor::ready sends on as
        // it is.
        const Value identifier = commandLine.size() == 3 ? Value(commandLine[2]) : Value();
        const Result<> ran = run(makeTool, commandLine[1], identifier);
        return ran ? EXIT_SUCCESS : fail(ran.reason());
    } catch (const host::DisplayError& error) {
        return fail(error.what());
    }
}

}  // namespace lumenfold::tools
