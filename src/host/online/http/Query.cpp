/*
 * Builds URL query text on libcurl's escaping, so that a separator inside a key or value can't be
 * mistaken for one between pairs.
 */
#include "host/online/http/Query.h"

#include <memory>
#include <new>

#include <curl/curl.h>

namespace lumenfold::host {

std::string percentEncode(std::string_view text) {
    // A length of 0 would make the library look for a terminator.
    if (text.empty()) {
        return {};
    }
    // The library allocates the escaped text, so `curl_free` must release it.
    const std::unique_ptr<char, void (*)(void*)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!encoded) {
        throw std::bad_alloc();
    }
    return encoded.get();
}

std::string encodeQuery(const Query& query) {
    std::string encoded;
    for (const auto& [key, value] : query) {
        // The pairs "a", "1 2" and "b", "" give "a=1%202&b=".
        encoded += (encoded.empty() ? "" : "&") + percentEncode(key) + "=" + percentEncode(value);
    }
    return encoded;
}

}  // namespace lumenfold::host
