#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "host/online/http/HttpClient.h"

namespace lumenfold::host {

/// One request. It belongs to the transfer thread until it has ended; meanwhile the script thread
/// may only ask whether it has, and abandon it.
class Transfer {
public:
    Transfer(const std::string& url, double timeout, const HttpClient::Settings& settings);

    /// Null when the request could not be set up, and once it has ended.
    CURL* handle() const { return mHandle.get(); }
    /// Turns the library's result into the response and hands the transfer back.
    void end(CURLcode result);

    void abandon() { mAbandoned = true; }
    bool isAbandoned() const { return mAbandoned; }

    bool hasEnded() const { return mEnded; }
    const HttpResponse& response() const { return mResponse; }

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    std::unique_ptr<CURL, void (*)(CURL*)> mHandle;
    std::size_t mMaxBodySize;
    HttpResponse mResponse;
    std::atomic<bool> mAbandoned = false;
    std::atomic<bool> mEnded = false;
};

}  // namespace lumenfold::host
