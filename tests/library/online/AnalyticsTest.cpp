/*
 * Runs Analytics against a local server that notes the requests it gets, while the test moves time
 * on. Telemetry goes to /t and the other service is reached under /api/v1/; each has its own form
 * of request. What is logged waits in a queue that is saved to a file, as the statistics are, so
 * the tests compare requests, queue, statistics and files. restart() stands for a new start of the
 * program: a fresh Analytics over the same files.
 */
#include "library/online/clients/Analytics.h"

#include <fmt/core.h>

#include "host/online/http/Crypto.h"
#include "library/online/OnlineTest.h"

namespace lumenfold::CVCommon {
namespace {

using test::TestServer;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* kQueueFile = "/Stats/transmission.que";
constexpr const char* kStatsFile = "/Stats/game.sta";

struct AnalyticsTest : test::OnlineTest {
    AnalyticsTest() {
        server.respond({.body = R"({"status": "ok"})"});
        restart();
    }

    void restart() {
        // Destroys the previous object before building the next, which then finds the files that
        // the old one left behind.
        analytics.emplace(Analytics::Dependencies{.log = core.log,
                                                  .clock = core.clock,
                                                  .environment = environment,
                                                  .files = core.files,
                                                  .worker = core.worker,
                                                  .scheduler = core.scheduler,
                                                  .http = http});
    }

    /// With these each event is one request.
    AnalyticsServices telemetryOnly() const {
        // The & in the key shows whether it is escaped: it must arrive as c%26key.
        return {.kilnBaseURI = server.url() + "/t", .kilnClientKey = "c&key"};
    }

    AnalyticsServices bothServices() const {
        AnalyticsServices services = telemetryOnly();
        services.apsalarBaseURI = server.url() + "/api/v1/";
        services.apsalarApiKey = "pub";
        services.apsalarApiSecret = "hush";
        return services;
    }

    static std::string withSignature(const std::string& query) {
        // The signature is the SHA-1 of the secret, a question mark and the query. The secret
        // itself does not travel, and parameters that follow h are not covered.
        return query + "&h=" + host::sha1Hex("hush?" + query);
    }

    const std::deque<Transmission>& queue() const {
        return analytics->store().pendingTransmissions();
    }
    const Value& stats() const { return analytics->store().stats(); }

    std::optional<Analytics> analytics;
};

TEST_F(AnalyticsTest, SendsExactRequestsInOrder) {
    // Logged before init(), so no request may come of it.
    analytics->logEvent("too early");
    analytics->init(bothServices());
    analytics->logStat("best", 5);
    analytics->start();
    analytics->logEvent("level up", Value::record({{"n", 2}}));

    runFor(0.9);

    const std::string session = analytics->currentSessionId();
    const std::string head = "/t?clientkey=c%26key&player_id=dev-1&";
    const std::string tail = "&session_id=" + session + "&player_id=dev-1&time=1700000000";
    // Requests leave in the order of logging: the statistic from before start(), the start for
    // both services, then the event for both. The connection type and the lag come after h,
    // because they are added outside the signed query.
    EXPECT_THAT(
        server.requests(),
        ElementsAre(
            head + "allstats=%7B%22best%22%3A5%7D" + tail,
            "/api/v1/start?" +
                withSignature("a=pub&av=1.0.0&i=com.corvane.zel&n=Lumen%20fold&p=iOS&rt=json&s=" +
                              session + "&u=dev-1&v=6.1") +
                "&c=wifi",
            head + "event=start_session&data=%7B%22osbrand%22%3A%22iOS%22%2C%22osver%22%3A" +
                "%226.1%22%2C%22appver%22%3A%221.0.0%22%2C%22appbld%22%3A%227%22%2C" +
                "%22appid%22%3A%22com.corvane.zel%22%7D" + tail,
            head + "event=level%20up&data=%7B%22n%22%3A2%7D" + tail,
            "/api/v1/event?" +
                withSignature("a=pub&e=%7B%22n%22%3A2%7D&i=com.corvane.zel&n=level%20up&p=iOS" +
                              ("&rt=json&s=" + session) + "&t=0&u=dev-1") +
                "&c=wifi&lag=0"));
    EXPECT_THAT(queue(), IsEmpty());
}

TEST_F(AnalyticsTest, AnAndroidDeviceDescribesItselfAndReportsItsTimeOffline) {
    environment.osBrand = "Android";
    environment.cpuAbi = "arm";
    environment.deviceModel = "M 1";
    environment.connectionType = host::ConnectionType::None;
    analytics->init(bothServices());
    // Leaves just the signed service, so start() and the event make one request each.
    analytics->setInternalTelemetryEnabled(false);
    analytics->start();
    analytics->logEvent("e");

    runFor(115.0);
    EXPECT_THAT(server.requests(), IsEmpty());
    // Both records were queued at the start and go out within the next 6 seconds. By then they
    // have waited 120 seconds, which the lag must tell. Device fields that the test does not set
    // are sent empty.
    environment.connectionType = host::ConnectionType::Cellular;
    runFor(6.0);

    EXPECT_THAT(server.requests(),
                ElementsAre(HasSubstr("&v=6.1&ab=arm&br=&de=&ma=&mo=M%201&pr=&h="),
                            EndsWith("&c=wwan&lag=120")));
}

TEST_F(AnalyticsTest, SendsInBurstsOfTen) {
    analytics->init(telemetryOnly());
    // Without start() there is no session request, so 25 events are 25 requests: ten in each of
    // the first two spans of ten seconds and five in the last.
    for (int i = 0; i < 25; ++i) {
        analytics->logEvent("e");
    }

    runFor(10.0);
    EXPECT_THAT(server.requests(), SizeIs(10));
    runFor(10.0);
    EXPECT_THAT(server.requests(), SizeIs(20));
    runFor(5.0);
    EXPECT_THAT(server.requests(), SizeIs(25));
}

TEST_F(AnalyticsTest, EachServiceHasItsOwnRuleOfSuccessAndEachRecordItsLimit) {
    struct Case {
        TestServer::Reply reply;
        int startAttempts;
        int telemetryAttempts;
    };
    // The start request goes by the body and telemetry by the status. Rubbish with status 200 thus
    // satisfies telemetry at once while the start is tried 11 times; an "ok" body with status 500
    // is enough for the start, and telemetry is tried 6 times.
    const Case cases[] = {
        {{.status = 200, .body = "rubbish"}, 11, 1},
        {{.status = 500, .body = R"({"status": "ok"})"}, 1, 6},
    };
    for (const Case& entry : cases) {
        restart();
        server.respond(entry.reply);
        // The server keeps the requests of the previous case, so counting begins after them.
        const std::size_t before = server.requests().size();
        analytics->init(bothServices());
        analytics->start();

        runFor(15.0);

        const std::vector<std::string> all = server.requests();
        const auto attempts = [&](std::string_view prefix) {
            return std::count_if(all.begin() + before, all.end(),
                                 [&](const auto& target) { return target.starts_with(prefix); });
        };
        EXPECT_EQ(attempts("/api/v1/start?"), entry.startAttempts);
        EXPECT_EQ(attempts("/t?"), entry.telemetryAttempts);
        // A record that has used up its attempts is dropped, so the queue is empty either way.
        EXPECT_THAT(queue(), IsEmpty());
    }
}

TEST_F(AnalyticsTest, AServerThatHangsHoldsUpNoFrameAndCountsAsOneFailure) {
    server.respond({.hangs = true});
    analytics->init(telemetryOnly());
    analytics->logEvent("e");

    host.runFor(3.0);
    // Three seconds of frames pass while the request hangs, and no failure is counted yet. Once
    // the request has run out, the next frame counts it, once.
    EXPECT_EQ(queue().at(0).failures, 0);
    http.waitUntilIdle();
    server.stop();
    host.runFrames(1);
    EXPECT_THAT(server.requests(), SizeIs(1));
    EXPECT_EQ(queue().at(0).failures, 1);

    // With the server stopped, further attempts fail too, until the record reaches its limit and
    // is dropped.
    runFor(2.0);
    EXPECT_THAT(queue(), IsEmpty());
}

TEST_F(AnalyticsTest, TellsNothingToAServerThatIsNotTrusted) {
    const TestServer impostor(TestServer::Scheme::Https);
    analytics->init({.kilnBaseURI = impostor.url() + "/t", .kilnClientKey = "key"});
    analytics->logEvent("e");

    runFor(0.2);

    // The attempt fails while the connection is being secured, before the request with the key in
    // it is sent.
    EXPECT_GT(queue().at(0).failures, 0);
    EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST_F(AnalyticsTest, TheTelemetryServiceCanStopAndResumeItsEvents) {
    std::vector<std::string> errors;
    analytics->setInternalTelemetryErrorCallback(
        [&](const Value& reply) { errors.push_back(reply["error"].textOr("")); });
    // Statistics go on being sent while events are stopped. That is what brings the "resume" reply
    // to the client, so this interval must fall within the 30 seconds below.
    analytics->setStatSendInterval(20.0);
    analytics->init(telemetryOnly());
    analytics->logEvent("first");
    analytics->logEvent("dropped");

    // Set before time moves on, so it answers "first". That reply discards "dropped", still in the
    // queue, and keeps the next event from entering it.
    server.respond({.body = R"({"error": "stop"})"});
    runFor(1.0);
    analytics->logEvent("never queued");
    server.respond({.body = R"({"error": "resume"})"});
    runFor(30.0);
    analytics->logEvent("last");
    runFor(10.0);

    EXPECT_THAT(server.requests(),
                ElementsAre(HasSubstr("first"), HasSubstr("allstats="), HasSubstr("last")));
    // The replies to "first", to the statistics and to "last", in that order.
    EXPECT_THAT(errors, ElementsAre("stop", "resume", "resume"));
}

TEST_F(AnalyticsTest, KeepsSoundStatistics) {
    const Value list = Value::list({1});
    analytics->init(telemetryOnly());
    // No time has passed since init(), so a rate per minute would divide by zero. The statistics
    // below must show no rate yet.
    analytics->logEvent("before any time has passed");
    analytics->logStat("list", list);
    // The statistic was copied when it was logged, so it stays [1].
    list.append(2);
    analytics->incrStat("runs", 2);
    analytics->incrStat("runs", 3);
    // A list cannot be counted up and NaN cannot be stored. Both are refused with a complaint and
    // leave the statistics as they were.
    analytics->incrStat("list", 1);
    analytics->logStat("broken", std::nan(""));

    EXPECT_EQ(json(stats()), R"({"list":[1],"runs":5})");
    EXPECT_THAT(host.complaints(), SizeIs(2));

    runFor(30.0);
    analytics->logEvent("e");
    // Two events in half a minute make 4 per minute, and one request makes 2.
    EXPECT_NEAR(stats()["evts_pm"].numberOr(0.0), 4.0, 0.01);
    EXPECT_NEAR(stats()["http_rpm"].numberOr(0.0), 2.0, 0.01);
}

TEST_F(AnalyticsTest, ARestartKeepsTheQueueAndTheStatisticsButNoKeyIsStored) {
    analytics->init(bothServices());
    analytics->logStat("best", 5);
    analytics->logEvent("e");
    const std::string firstSession = analytics->currentSessionId();
    analytics->shutdown();
    // Queued records are saved without the client key and the secret. init() after the restart
    // supplies them again, as the first request below shows.
    EXPECT_THAT(readDocument(kQueueFile), Not(testing::ContainsRegex("clientkey|hush")));

    restart();
    analytics->init(bothServices());
    EXPECT_EQ(stats()["best"], 5);
    // The first two records are the event for each service. The third comes from the end of the
    // session at shutdown and gets the higher class of limit.
    EXPECT_EQ(queue().at(2).maxFailures, kMAX_FAILURES_CRITICAL);
    runFor(45.0);

    EXPECT_THAT(
        server.requests(),
        ElementsAre(StartsWith("/t?clientkey=c%26key&player_id=dev-1&event=e&"), HasSubstr("&n=e&"),
                    HasSubstr("&n=end_session&"), HasSubstr("&event=end_session&")));
    // A record keeps the session in which it was logged, even when a later run sends it.
    EXPECT_THAT(server.requests(), Each(HasSubstr(firstSession)));
    EXPECT_EQ(readDocument(kQueueFile), "[]");
}

TEST_F(AnalyticsTest, SendsOldStoredRecordsAndDropsUnsoundOnes) {
    const auto record = [](const std::string& url, std::string_view type, std::string_view time) {
        return fmt::format(
            R"({{"url": "{}", "type": "{}", "time": {}, "sessionId": "a b", "failures": 0}})", url,
            type, time);
    };
    const std::string own = server.url() + "/t";
    // The first and last of the seven entries hold up. The others have an address of neither form
    // that their type allows, an unknown type, a time out of range, or are no record at all.
    writeDocument(kQueueFile, fmt::format("[{}, {}, {}, {}, {}, 3, {}]",
                                          record(own + "?clientkey=old&x=1", "internal", "9"),
                                          record(own + ".elsewhere?clientkey=old", "internal", "9"),
                                          record(server.url() + "/api/v1/event?x=1", "stats", "9"),
                                          record(own + "?x=1", "unknown", "9"),
                                          record(own + "?x=1", "internal", "1e300"),
                                          record(own + "?clientkey=c%26key&x=2", "stats", "9")));
    writeDocument(kStatsFile, "[1, 2]");

    analytics->init(bothServices());
    // The stored records name no limit, so they get the normal one.
    EXPECT_EQ(queue().at(0).maxFailures, kMAX_FAILURES_NORMAL);
    // The key in use now is cut from a stored address and added again on sending. The key "old" in
    // the first record is a different one, so that address is sent as it stands.
    EXPECT_EQ(queue().at(1).url, own + "?x=2");
    EXPECT_EQ(json(stats()), "{}");
    runFor(1.0);

    const std::string tail = "&session_id=a%20b&player_id=dev-1&time=9";
    EXPECT_THAT(server.requests(),
                ElementsAre("/t?clientkey=old&x=1" + tail, "/t?clientkey=c%26key&x=2" + tail));
    EXPECT_THAT(host.complaints(), SizeIs(5));
    // Addresses carry the key, so complaints about dropped records must not quote them.
    EXPECT_THAT(host.lines, Each(Not(HasSubstr("clientkey"))));
}

TEST_F(AnalyticsTest, AFailedWriteIsTriedAgain) {
    const std::string inTheWay = environment.documentFolder + "/Stats";
    // A plain file where the folder should be makes each save fail. The statistics stay marked as
    // unsaved, and a later save succeeds once the file is gone.
    host.write(inTheWay, "a file");
    analytics->init(telemetryOnly());
    analytics->logStat("best", 5);

    runFor(45.0);
    EXPECT_TRUE(host.logged("Couldn't save"));
    EXPECT_TRUE(analytics->store().statsUnsaved());

    ASSERT_TRUE(core.files.remove(inTheWay));
    runFor(40.0);
    EXPECT_EQ(readDocument(kStatsFile), R"({"best":5})");
    EXPECT_FALSE(analytics->store().statsUnsaved());
}

TEST_F(AnalyticsTest, ResumingOpensANewSessionThatIgnoresTheForgottenReply) {
    // Resuming before init() has nothing to resume and must not initialize.
    analytics->resume();
    EXPECT_FALSE(analytics->isInitialized());
    analytics->init(telemetryOnly());
    const std::string firstSession = analytics->currentSessionId();
    analytics->logEvent("e");
    host.runFrames(1);
    // The reply has arrived, but no frame has handled it yet. suspend() forgets it, so the event
    // still counts as unsent and goes out a second time, ahead of the end of the old session.
    http.waitUntilIdle();

    analytics->suspend();
    analytics->resume();
    runFor(1.0);

    EXPECT_NE(analytics->currentSessionId(), firstSession);
    EXPECT_THAT(server.requests(), ElementsAre(HasSubstr("event=e&"), HasSubstr("event=e&"),
                                               HasSubstr("event=end_session&")));
}

}  // namespace
}  // namespace lumenfold::CVCommon
