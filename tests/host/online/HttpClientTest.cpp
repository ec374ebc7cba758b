/*
 * Sends requests to a small server run by the test and checks what the client hands back for good
 * answers, failures and broken connections. A request ends in the client, but its callback runs in
 * a frame of the scheduler, so the tests first wait for the client and then run frames. A failure
 * arrives as a response too, with a status of 0 or a text in `failure`. The last two tests cover
 * query encoding, digests and identifiers.
 */
#include "host/online/http/HttpClient.h"

#include <optional>

#include <gmock/gmock.h>

#include "host/online/http/Crypto.h"
#include "host/online/http/Query.h"
#include "support/TestCore.h"
#include "support/http/TestServer.h"

namespace lumenfold::host {
namespace {

using test::TestServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kAmpleTime = 30.0;

struct HttpClientTest : testing::Test {
    HttpResponse fetch(const std::string& url, HttpClient::Settings settings = {},
                       double timeout = kAmpleTime) {
        HttpClient client(host.core.scheduler, std::move(settings));
        // The handle has to be kept until the response is delivered, since stopping a request also
        // drops its callback.
        const TaskHandle request = start(client, url, timeout);
        client.waitUntilIdle();
        EXPECT_FALSE(response) << "delivered outside a frame";
        host.runFrames(2);
        // Empties `response` for the next fetch in the same test. If nothing was delivered,
        // `value` throws and the test fails.
        return std::exchange(response, {}).value();
    }

    TaskHandle start(HttpClient& client, const std::string& url, double timeout = kAmpleTime) {
        return client.get(url, timeout, [this](const HttpResponse& got) { response = got; });
    }

    test::TestCore host;
    TestServer server;
    std::optional<HttpResponse> response;
};

TEST_F(HttpClientTest, DeliversStatusAndBodyUpToTheBound) {
    // The explicit length keeps the zero byte and what follows it. Without it the string would end
    // after `a`.
    server.respond({.status = 404, .body = std::string("a\0b", 3)});

    const HttpResponse whole = fetch(server.url() + "/x?&a=%20", {.maxBodySize = 3});
    EXPECT_EQ(whole.status, 404);
    EXPECT_EQ(whole.body, std::string("a\0b", 3));
    EXPECT_THAT(server.requests(), ElementsAre("/x?&a=%20"));

    const HttpResponse tooLong = fetch(server.url(), {.maxBodySize = 2});
    EXPECT_EQ(tooLong.status, 0);
    EXPECT_THAT(tooLong.body, IsEmpty());
}

TEST_F(HttpClientTest, AServerThatHangsOrIsDownEndsInAFailure) {
    server.respond({.hangs = true});
    EXPECT_THAT(fetch(server.url(), {}, 0.1).failure, HasSubstr("Timeout"));

    server.stop();
    EXPECT_THAT(fetch(server.url()).failure, HasSubstr("connect"));
}

TEST_F(HttpClientTest, SpeaksNothingButHttp) {
    // The file exists, so the fetch can fail only because of the scheme.
    host.write("secret", "text");

    const HttpResponse file = fetch("file://" + host.core.files.resolve("secret"));

    EXPECT_THAT(file.body, IsEmpty());
    EXPECT_THAT(file.failure, HasSubstr("Unsupported protocol"));
}

TEST_F(HttpClientTest, ChecksTheCertificateAndTheHostName) {
    TestServer secure(TestServer::Scheme::Https);
    const HttpClient::Settings trusting{.trustedCertificates = secure.certificateFile()};
    // Searches from the end, because the first colon belongs to `https:`. The result keeps its
    // colon.
    const std::string port = secure.url().substr(secure.url().rfind(':'));

    EXPECT_THAT(fetch(secure.url()).failure, HasSubstr("certificate"));
    // The certificate is trusted here, but it was not issued for this name.
    EXPECT_THAT(fetch("https://localhost" + port, trusting).failure, HasSubstr("certificate"));
    EXPECT_THAT(secure.requests(), IsEmpty());
    EXPECT_EQ(fetch(secure.url(), trusting).status, 200);
}

TEST_F(HttpClientTest, AForgottenRequestIsBrokenOffAndOneThatOutlivesItsClientFails) {
    server.respond({.hangs = true});
    std::optional<HttpClient> client(std::in_place, host.core.scheduler);

    TaskHandle request = start(*client, server.url(), 3600.0);
    // Makes sure that the request is under way, so that `stop` has to break it off. The timeout of
    // an hour cannot be what ends it.
    ASSERT_TRUE(server.waitForRequests(1));
    host.runFrames(5);
    request.stop();
    client->waitUntilIdle();
    host.runFrames(2);
    EXPECT_FALSE(response);

    request = start(*client, server.url(), 3600.0);
    // The client is gone before any frame runs, yet the callback must still get its failure.
    client.reset();
    host.runFrames(2);
    EXPECT_EQ(response.value().status, 0);
}

TEST(Query, EncodesAllButOrdinaryCharacters) {
    // Space becomes `%20` and not a plus sign, a character outside ASCII is encoded byte by byte,
    // and an empty value keeps its equals sign.
    EXPECT_EQ(encodeQuery({{"v", "1.0-b_2~"}, {"a&b", "x=y #+/\xc3\xa9"}, {"e", ""}}),
              "v=1.0-b_2~&a%26b=x%3Dy%20%23%2B%2F%C3%A9&e=");
}

TEST(Crypto, GivesTheStandardDigestAndFreshIdentifiers) {
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_THAT(newGuid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(newGuid(), newGuid());
}

}  // namespace
}  // namespace lumenfold::host
