/*
 * Runs NetTweaks and NetCustomerService against a test server in virtual time, and checks the
 * addresses they ask for, when they ask and which replies they accept. An accepted reply is first
 * pending; updateTweaks or checkRequests then makes it current. NetTweaks also writes the reply
 * text to a file, which its init reads back. Replies arrive while frames run, so a test sets the
 * reply before it lets time pass.
 */
#include <thread>

#include "library/online/OnlineTest.h"
#include "library/online/clients/NetCustomerService.h"
#include "library/online/clients/NetTweaks.h"

namespace lumenfold::CVCommon {
namespace {

using test::TestServer;
using testing::IsEmpty;
using testing::SizeIs;

// Polls fall at 0.5, 1.5, 2.5 seconds and so on, in the middle of the one-second windows of
// pollOnce, so rounding to whole frames cannot push one into the next window.
constexpr PollSchedule kEverySecond{.pollInterval = 1.0, .initialDelay = 0.5};

struct PollersTest : test::OnlineTest {
    /// Lets one poll of `kEverySecond` get this reply.
    void pollOnce(const TestServer::Reply& reply) {
        server.respond(reply);
        runFor(1.0);
    }

    ServicePoller::Dependencies network{
        .environment = environment, .scheduler = core.scheduler, .http = http};
    NetTweaks tweaks{core.log, core.files, network};
    NetCustomerService service{network};
};

TEST_F(PollersTest, AskForExactAddresses) {
    const auto addressOf = [&](auto& client, const std::optional<std::string>& key) {
        client.init(server.url() + "/p", key);
        runFor(1.2);
        client.shutdown();
        return server.requests().back();
    };

    EXPECT_EQ(addressOf(tweaks, "k&1"), "/p?&clientkey=k%261&buildId=1.0.0");
    EXPECT_EQ(addressOf(service, {}), "/p?player_id=dev-1");
    // Empty values drop out of the address. Both clients were built before this change, so they
    // must read the environment anew.
    environment.appVersion = "";
    environment.deviceId = "a b";
    EXPECT_EQ(addressOf(tweaks, {}), "/p?");
    EXPECT_EQ(addressOf(service, "k#"), "/p?player_id=a%20b&clientkey=k%23");
}

TEST_F(PollersTest, PollEveryTenMinutesWhileTheNetworkIsUp) {
    service.init(server.url());

    runFor(0.9);
    EXPECT_THAT(server.requests(), IsEmpty());
    runFor(599.0);
    EXPECT_THAT(server.requests(), SizeIs(1));
    environment.connectionType = host::ConnectionType::None;
    // The poll due near 601 seconds falls into this gap and is skipped, not made up for at 601.9,
    // so the second request comes near 1201.
    runFor(2.0);
    environment.connectionType = host::ConnectionType::Cellular;
    runFor(598.0);
    EXPECT_THAT(server.requests(), SizeIs(1));
    runFor(2.0);
    EXPECT_THAT(server.requests(), SizeIs(2));
}

TEST_F(PollersTest, TweaksWaitToBeAppliedAndOutlastARestart) {
    tweaks.init(server.url(), {}, kEverySecond);
    pollOnce({.body = R"({"speed": 1})"});
    pollOnce({.body = R"({ "speed":  2 })"});
    EXPECT_TRUE(tweaks.tweaks().isAbsent());

    const Value pending = tweaks.pendingTweaks();
    tweaks.updateTweaks();
    tweaks.updateTweaks();
    // The applied tweaks share no table with the value handed out earlier, so this write must not
    // reach them.
    pending.set("speed", 3);
    EXPECT_EQ(tweaks.tweaks()["speed"], 2);
    EXPECT_EQ(readDocument("/net.twk"), R"({ "speed":  2 })");

    tweaks.shutdown();
    EXPECT_TRUE(tweaks.tweaks().isAbsent());
    NetTweaks restarted(core.log, core.files, network);
    restarted.init(server.url());
    EXPECT_EQ(restarted.tweaks()["speed"], 2);

    // An unreadable file must also clear the tweaks that the previous init loaded.
    host.write(restarted.getTweakFile(), "damaged");
    restarted.init(server.url());
    EXPECT_TRUE(restarted.tweaks().isAbsent());
}

TEST_F(PollersTest, BadRepliesChangeNothing) {
    const std::string good = R"({"requests":[1]})";
    tweaks.init(server.url(), {}, kEverySecond);
    service.init(server.url(), {}, kEverySecond);
    pollOnce({.body = good});

    pollOnce({.status = 500, .body = R"({"requests": [2]})"});
    pollOnce({.body = ""});
    pollOnce({.body = "null"});
    pollOnce({.body = "<html>"});
    pollOnce({.body = R"({"requests": )" + std::string(1000, '[') + std::string(1000, ']') + "}"});
    pollOnce({.body = R"({"requests": ")" + std::string(1 << 20, 'x') + "\"}"});
    server.stop();
    runFor(1.0);

    // Seven answered rounds of two clients make 14; the round after the stop reaches no server.
    EXPECT_THAT(server.requests(), SizeIs(14));
    EXPECT_EQ(json(tweaks.pendingTweaks()), good);
    EXPECT_EQ(readDocument("/net.twk"), good);
    EXPECT_EQ(json(service.pendingRequests()), "[1]");
}

TEST_F(PollersTest, CustomerRequestsStayUntilTheyAreCleared) {
    service.init(server.url(), {}, kEverySecond);
    pollOnce({.body = R"({"requests": ["gift"]})"});
    // Neither a value that is no table nor a missing entry replaces the gift, whereas the empty
    // list further down does replace the refund.
    pollOnce({.body = R"({"requests": false})"});
    pollOnce({.body = R"({"other": 1})"});
    service.checkRequests();
    service.checkRequests();
    EXPECT_EQ(json(service.requests()), R"(["gift"])");

    pollOnce({.body = R"({"requests": ["refund"]})"});
    pollOnce({.body = R"({"requests": []})"});
    EXPECT_TRUE(service.pendingRequests().table()->empty());

    service.clearRequests();
    EXPECT_TRUE(service.requests().isAbsent());
    EXPECT_TRUE(service.pendingRequests().isAbsent());
}

TEST_F(PollersTest, AnOlderReplyNeverReplacesANewerOne) {
    server.respond({.body = R"("old")", .hangs = true});
    tweaks.init(server.url(), {}, {.pollInterval = 1e6, .initialDelay = 0.0});
    host.runFrames(2);
    // The server must hold the first request before the next reply is set. From here until the
    // release runFor would block, because it waits for an idle network and this request hangs.
    ASSERT_TRUE(server.waitForRequests(1));
    server.respond({.body = R"("new")"});
    core.update(1e6);
    // The network is real, so the frames must leave it some real time.
    for (int tries = 0; tweaks.pendingTweaks().isAbsent() && tries < 4000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        host.runFrames(1);
    }

    server.release();
    runFor(1.0);

    EXPECT_EQ(tweaks.pendingTweaks(), "new");
    EXPECT_EQ(readDocument("/net.twk"), R"("new")");
}

TEST_F(PollersTest, AReplyFromBeforeAShutdownIsIgnoredAlsoAfterANewStart) {
    server.respond({.body = R"({"requests": [1]})"});
    tweaks.init(server.url(), {}, {.initialDelay = 0.0});
    host.runFrames(2);
    // The reply is in, but no frame has run to deliver it, so it is still on its way when the
    // client shuts down.
    http.waitUntilIdle();

    tweaks.shutdown();
    // The long delay keeps the new start from polling within this test, so a pending value could
    // come from the old request alone.
    tweaks.init(server.url(), {}, {.initialDelay = 100.0});
    runFor(1.0);

    EXPECT_THAT(server.requests(), SizeIs(1));
    EXPECT_TRUE(tweaks.pendingTweaks().isAbsent());
    EXPECT_FALSE(core.files.exists(tweaks.getTweakFile()));
}

}  // namespace
}  // namespace lumenfold::CVCommon
