#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "host/core/Scheduler.h"

namespace lumenfold::host {

class TransferThread;

struct HttpResponse {
    static constexpr int kOk = 200;

    /// 0 when no whole reply came; the body is then empty.
    int status = 0;
    std::string body;
    /// Why no reply came. It never quotes the address, which may hold a key.
    std::string failure;
};

/// Makes GET requests on a thread of its own, so that no frame waits for the network. It speaks
/// only http and https, checks the certificate and the host name, and follows no redirect.
class HttpClient {
public:
    struct Settings {
        /// A longer reply counts as none.
        std::size_t maxBodySize = std::size_t{256} << 10U;
        /// A PEM file of the authorities to trust; by default those that the system trusts.
        std::string trustedCertificates;
    };

    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Scheduler& scheduler);
    HttpClient(Scheduler& scheduler, Settings settings);
    /// The requests still in flight fail.
    ~HttpClient();

    /// Starts a request that may take `timeout` seconds of real time. However it ends, a later
    /// frame calls `completion` on the script thread. Dropping the handle forgets the request:
    /// it is broken off, and `completion` is not called.
    TaskHandle get(const std::string& url, double timeout, Completion completion);

    /// Blocks until every request has ended, so that only its delivery is left. This is
    /// how a program on the virtual clock keeps from outrunning the network.
    void waitUntilIdle();

private:
    Scheduler& mScheduler;
    Settings mSettings;
    std::unique_ptr<TransferThread> mThread;
};

}  // namespace lumenfold::host
