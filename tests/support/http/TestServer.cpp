/*
 * Answers GET requests on a loopback port from a thread of its own, and lets a test decide what
 * each reply says and when it goes out. Test threads and server threads meet in `State`, whose
 * mutex guards the responder, the recorded targets and the release count. One condition variable
 * serves both directions: a new request wakes a waiting test, and a release or the stop wakes the
 * replies held back.
 */
#include "support/http/TestServer.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "support/TempFolder.h"

namespace lumenfold::test {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::chrono::seconds kPatience{20};

// The certificate is both written to a file and given to the server, so a client that loads that
// file as its authority accepts the connection.
std::unique_ptr<httplib::Server> makeHttpsServer(const std::string& certificateFile) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509* const x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    // Valid from an hour ago until an hour ahead, so that a small difference between clocks does
    // not matter.
    X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test server"), -1, -1, 0);
    // Issuer and subject are the same because the certificate signs itself.
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    X509_EXTENSION* names =
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509, names, -1);
    X509_EXTENSION_free(names);
    X509_set_pubkey(x509, key.get());
    // Signing comes last, since the signature covers all the fields set above.
    X509_sign(x509, key.get(), EVP_sha256());

    const std::unique_ptr<BIO, int (*)(BIO*)> file(BIO_new_file(certificateFile.c_str(), "w"),
                                                   BIO_free);
    PEM_write_bio_X509(file.get(), x509);
    return std::make_unique<httplib::SSLServer>(x509, key.get());
}

}  // namespace

struct TestServer::State {
    void serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        changed.notify_all();
        // The responder runs with the mutex held, so it must not call methods of the server that
        // lock it, such as `requests`.
        const Reply reply = responder(request.target);
        // Taken before waiting, so that a release frees just the replies that hang already. With 2
        // releases so far, this reply waits for the third, and one that comes after the third
        // waits for the fourth.
        const int releasesBefore = releases;
        changed.wait(lock, [&] { return !reply.hangs || isStopping || releases > releasesBefore; });
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    }

    TempFolder folder;
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    Responder responder = [](const std::string&) { return Reply{}; };
    std::vector<std::string> requests;
    int releases = 0;
    bool isStopping = false;
};

TestServer::TestServer(Scheme scheme) : mState(std::make_unique<State>()) {
    // A proxy of the machine cannot reach this server.
    setenv("no_proxy", "*", 1);

    State& state = *mState;
    const bool isSecure = scheme == Scheme::Https;
    state.server =
        isSecure ? makeHttpsServer(certificateFile()) : std::make_unique<httplib::Server>();
    // By default the port could be shared with the server of another test.
    state.server->set_socket_options([](socket_t) {});
    state.server->set_tcp_nodelay(true);
    state.server->Get(".*", std::bind_front(&State::serve, &state));
    // The port is negative if binding fails, and the check of `port` below then keeps the
    // constructor from waiting for a server that cannot run.
    const int port = state.server->bind_to_any_port(kLoopback);
    state.url =
        std::string(isSecure ? "https://" : "http://") + kLoopback + ":" + std::to_string(port);
    state.thread = std::thread([&state] { state.server->listen_after_bind(); });
    // A server that is stopped before it runs would run for ever.
    while (port > 0 && !state.server->is_running()) {
        std::this_thread::yield();
    }
}

TestServer::~TestServer() {
    stop();
}

const std::string& TestServer::url() const {
    return mState->url;
}

std::string TestServer::certificateFile() const {
    return mState->folder.path() + "/certificate.pem";
}

void TestServer::respondWith(Responder responder) {
    const std::lock_guard lock(mState->mutex);
    mState->responder = std::move(responder);
}

// Applies to requests still to come; one that hangs has its reply already.
void TestServer::respond(const Reply& reply) {
    respondWith([reply](const std::string&) { return reply; });
}

void TestServer::release() {
    const std::lock_guard lock(mState->mutex);
    ++mState->releases;
    mState->changed.notify_all();
}

void TestServer::stop() {
    {
        // The lock ends with this block, before the join, because a hanging handler needs the
        // mutex to wake up and finish.
        const std::lock_guard lock(mState->mutex);
        mState->isStopping = true;
        mState->changed.notify_all();
    }
    // Makes a second call harmless, as when the destructor follows a `stop` by the test.
    if (mState->thread.joinable()) {
        mState->server->stop();
        mState->thread.join();
    }
}

std::vector<std::string> TestServer::requests() const {
    const std::lock_guard lock(mState->mutex);
    return mState->requests;
}

bool TestServer::waitForRequests(std::size_t count) const {
    std::unique_lock lock(mState->mutex);
    // Counts from the start of the server, and a request counts before its reply is sent, so one
    // that hangs is included.
    return mState->changed.wait_for(lock, kPatience,
                                    [&] { return mState->requests.size() >= count; });
}

}  // namespace lumenfold::test
