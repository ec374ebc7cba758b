/*
 * Gives a tool test a complete offscreen host: start() builds the tool on a model file, call()
 * hands it calls as an editor would, and runFrame() and render() move time on. What the library
 * sends out lands in `messages`, since the fixture sets itself as the debugger's bridge.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/Json.h"
#include "host/Host.h"
#include "library/assets/Library.h"
#include "support/TestCore.h"
#include "support/render/Picture.h"
#include "tools/editor/Editor.h"
#include "tools/editorhost/Unpickle.h"

namespace lumenfold::test {

/// A tool without a window, in an empty distribution. The test plays its editor host.
template <typename Tool>
struct ToolTest : testing::Test, CVKiln::HostChannel {
    ToolTest() { library.debugger.setNativeBridge(this); }

    void sendMessage(const CVKiln::HostMessage& message) override { messages.push_back(message); }

    Result<> start(const std::string& modelFile) {
        // A second start destroys the previous tool first, while the messages already received
        // stay in the list.
        tool.emplace(tools::Editor::Dependencies{host, library, modelFile, "7"});
        return tool->start();
    }

    void call(std::string_view name, std::string_view args = "[]") {
        tool->receiveCall(name, *parseJson(args));
    }

    void runFrame() { host.runFrame(1.0 / 60.0); }

    Picture render() {
        runFrame();
        return Picture(*host.device.capture());
    }

    static std::string jsonOfPickle(const Value& pickle) {
        return *writeJson(*tools::unpickle(pickle.textOr("")));
    }

    /// Holds the files and the log.
    TestCore disk;
    host::OffscreenDisplay display{{640, 480}};
    host::Host host{disk.clock,
                    display,
                    {.root = disk.core.files.root(),
                     .logSink = [this](std::string_view line) { disk.core.log.write(line); }}};
    CVCommon::Library library{host.core, host.device};
    std::vector<CVKiln::HostMessage> messages;
    // Declared last so that it is destroyed first, before the host and the library it was given.
    std::optional<Tool> tool;
};

}  // namespace lumenfold::test
