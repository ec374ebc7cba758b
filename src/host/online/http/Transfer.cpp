#include "host/online/http/Transfer.h"

#include <algorithm>
#include <cmath>

namespace lumenfold::host {

Transfer::Transfer(const std::string& url, double timeout, const HttpClient::Settings& settings)
    : mHandle(curl_easy_init(), curl_easy_cleanup), mMaxBodySize(settings.maxBodySize) {
    const auto set = [this](CURLoption option, auto value) {
        // A request that lacks one of its safeguards is not made at all.
        if (mHandle && curl_easy_setopt(mHandle.get(), option, value) != CURLE_OK) {
            mHandle.reset();
        }
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.trustedCertificates.empty()) {
        set(CURLOPT_CAINFO, settings.trustedCertificates.c_str());
    }
    // To the library a time-out of 0 means none.
    set(CURLOPT_TIMEOUT_MS, std::max(std::lround(timeout * 1000.0), 1L));
    set(CURLOPT_NOSIGNAL, 1L);
    // On a kept connection that breaks, the library would silently send the request a second time.
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
}

void Transfer::end(CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(mHandle.get(), CURLINFO_RESPONSE_CODE, &status);
        mResponse.status = static_cast<int>(status);
    } else {
        mResponse = {.failure = result == CURLE_WRITE_ERROR ? "The reply is too long"
                                                            : curl_easy_strerror(result)};
    }
    mHandle.reset();
    mEnded = true;
}

std::size_t Transfer::receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    const std::size_t length = size * count;
    if (self.mResponse.body.size() + length > self.mMaxBodySize) {
        return 0;
    }
    self.mResponse.body.append(bytes, length);
    return length;
}

}  // namespace lumenfold::host
