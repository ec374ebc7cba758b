#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/online/http/Query.h"
#include "library/online/clients/Transmission.h"

namespace lumenfold::host {
struct Environment;
}

namespace lumenfold::CVCommon {

/// The two services to which `Analytics` reports, and the form of the addresses that they take.
struct AnalyticsServices {
    /// Whether the analytics service can be spoken to.
    bool canSign() const { return apsalarApiKey && apsalarApiSecret; }

    /// The query and its signature, for which the secret is only digested.
    std::string apsalarAddSecurityHash(const std::string& query) const;
    /// `type` is one of the two of the analytics service.
    std::string apsalarUrl(Transmission::Type type, const host::Query& query) const;
    /// Without the client key, so that the queue file does not hold it.
    std::string telemetryUrl(const host::Query& query) const;

    /// Whether a stored record leads to the service of its type.
    bool isOwn(const Transmission& record) const;
    /// Older queue files hold the client key; this takes ours out of a record.
    void removeClientKey(Transmission& record) const;

    /// The whole address of a request that is sent at the calendar time `now`.
    std::string addressToSend(const Transmission& record, const host::Environment& environment,
                              std::int64_t now) const;

    /// The root of the analytics service's API, with its last "/".
    std::string apsalarBaseURI;
    std::optional<std::string> apsalarApiKey;
    std::optional<std::string> apsalarApiSecret;
    /// The telemetry service.
    std::string kilnBaseURI;
    std::optional<std::string> kilnClientKey;
};

}  // namespace lumenfold::CVCommon
