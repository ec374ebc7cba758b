/*
 * Plays the other side of a conversation and feeds the input to the code that listens: a geometry
 * tool hearing its host, the editor host hearing a tool, or the online services hearing a web
 * server. The first two work on the sample document that Desk writes, and accept an input only if
 * it led to at least one call and to no complaint. The third serves the input as the body of a
 * real HTTP reply.
 */
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "base/Document.h"
#include "fuzz/Readers.h"
#include "fuzz/Seeds.h"
#include "host/Host.h"
#include "host/online/http/HttpClient.h"
#include "library/assets/Library.h"
#include "library/kiln/EditorChannel.h"
#include "library/online/clients/NetCustomerService.h"
#include "library/online/clients/NetTweaks.h"
#include "support/TestCore.h"
#include "support/http/TestServer.h"
#include "tools/editorhost/Conversation.h"
#include "tools/geoedit/GeoEdit.h"

namespace lumenfold::fuzz {
namespace {

/// A folder with a document to be edited, and a sprite sheet to edit it over.
struct Desk : test::TestCore {
    Desk() {
        write("a.geo", sourceFile("docs/samples/misc.geo"));
        write("Linux/Munged/Sheet.lua", sourceFile("tests/fuzz/seeds/sheet.lua"));
    }
};

}  // namespace

bool readHostCalls(std::string_view input) {
    Desk desk;
    desk.write("calls", input);
    host::OffscreenDisplay display({640, 480});
    host::Host host(desk.clock, display,
                    {.root = desk.core.files.root(),
                     .logSink = [&](std::string_view line) { desk.core.log.write(line); }});
    CVCommon::Library library(host.core, host.device);
    // The calls come from a file, so the channel meets an end and the loop below can stop. What
    // the tool answers is thrown away. Both descriptors are opened here and closed here after the
    // loop.
    const CVKiln::EditorChannel::Streams streams{
        .input = ::open(desk.core.files.resolve("calls").c_str(), O_RDONLY),
        .output = ::open("/dev/null", O_WRONLY)};
    CVKiln::EditorChannel channel(host.core.log, library.debugger, streams);
    tools::GeoEdit tool({host, library, "a.geo", {}});

    int calls = 0;
    // Runs a frame after each call, so that its effect is worked through and drawn before the next
    // one arrives.
    channel.setCallHandler([&](std::string_view call, const Value& args) {
        tool.receiveCall(call, args);
        host.runFrame(1.0 / 60.0);
        ++calls;
        return true;
    });
    const bool isStarted = static_cast<bool>(tool.start());
    while (!channel.hasEnded()) {
        channel.poll();
    }
    ::close(streams.input);
    ::close(streams.output);
    // An empty input makes no call and is therefore rejected, even though the tool started.
    return isStarted && calls > 0 && desk.complaints().empty();
}

bool readToolMessages(std::string_view input) {
    const Desk desk;
    tools::HostedDocument document(desk.core.files, "a.geo",
                                   *tools::HostedDocument::kindOf("a.geo"));
    // The document is opened before the first line is heard, so that edits have something to act
    // on.
    document.open(*parseDocument(*desk.core.files.read("a.geo")));
    int calls = 0;
    tools::Conversation conversation(desk.core.log, &document, [&](std::string_view) { ++calls; });

    std::istringstream lines{std::string(input)};
    // Each line is one message. A last line without a line break is heard as well.
    for (std::string line; std::getline(lines, line);) {
        conversation.hearProgram(line);
    }
    return calls > 0 && desk.complaints().empty();
}

bool readReply(std::string_view input) {
    test::TestServer server;
    server.respond({.body = std::string(input)});
    test::TestCore host;
    host.core.environment.connectionType = host::ConnectionType::WiFi;
    host::HttpClient http(host.core.scheduler);
    const CVCommon::ServicePoller::Dependencies network{
        .environment = host.core.environment, .scheduler = host.core.scheduler, .http = http};
    CVCommon::NetTweaks tweaks(host.core.log, host.core.files, network);
    CVCommon::NetCustomerService service(network);

    // Both services get the same body from the same server. Without a delay, their first requests
    // are due at once.
    tweaks.init(server.url(), {}, {.initialDelay = 0.0});
    service.init(server.url(), {}, {.initialDelay = 0.0});
    // Each round lets the pending requests finish and then runs a frame, in which the replies can
    // be handled. The fixed number of rounds ends the wait even if a reply leads to further
    // requests.
    for (int frame = 0; frame < 4; ++frame) {
        http.waitUntilIdle();
        host.runFrames(1);
    }
    service.checkRequests();
    // The next start reads the reply back from the cache.
    tweaks.shutdown();
    tweaks.init(server.url());
    // Only the tweaks after the restart decide. What the customer service made of the same body
    // does not count.
    return !tweaks.tweaks().isAbsent();
}

}  // namespace lumenfold::fuzz
