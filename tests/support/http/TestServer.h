#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumenfold::test {

/// A real HTTP server on a free port of the loopback interface.
class TestServer {
public:
    enum class Scheme { Http, Https };

    struct Reply {
        int status = 200;
        std::string body;
        /// Kept back until `release`.
        bool hangs = false;
    };

    /// Is given the path and query of a request exactly as they were sent, on a thread of the
    /// server.
    using Responder = std::function<Reply(const std::string& target)>;

    explicit TestServer(Scheme scheme = Scheme::Http);
    ~TestServer();

    /// Such as "http://127.0.0.1:4711".
    const std::string& url() const;
    /// The PEM file of an https server's certificate, which it has signed itself, for 127.0.0.1.
    std::string certificateFile() const;

    /// Not an overload of `respond`: beside one that takes a function, Clang 14 cannot compile
    /// `respond({.body = "…"})`.
    void respondWith(Responder responder);
    void respond(const Reply& reply);
    /// Lets the replies go that hang now.
    void release();
    /// From now on connections are refused.
    void stop();

    /// The targets of the requests so far.
    std::vector<std::string> requests() const;
    /// False when that many have not come after some seconds.
    bool waitForRequests(std::size_t count) const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace lumenfold::test
