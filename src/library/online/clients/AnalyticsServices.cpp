/*
 * Builds, recognises and completes the addresses of the two services. Analytics queries are signed
 * when the address is built, while telemetry addresses leave out the client key until they are
 * sent. Building, the ownership check and the handling of the key share one function for the fixed
 * start of an address, so they agree on where the query begins.
 */
#include "library/online/clients/AnalyticsServices.h"

#include <fmt/core.h>

#include "host/core/Environment.h"
#include "host/online/http/Crypto.h"

namespace lumenfold::CVCommon {
namespace {

using enum Transmission::Type;

/// An address up to its query. With the "?" in it, no other host or path can begin the same way.
std::string headOf(const AnalyticsServices& services, Transmission::Type type) {
    switch (type) {
        case apsalar_start:
            return services.apsalarBaseURI + "start?";
        case apsalar_event:
            return services.apsalarBaseURI + "event?";
        // Both telemetry types, internal and stats, share this address.
        default:
            return services.kilnBaseURI + "?";
    }
}

std::string clientKeyPair(const AnalyticsServices& services) {
    const auto& key = services.kilnClientKey;
    // The pair carries its own "&", so it can be inserted or cut out right after the "?" and the
    // rest of the query stays well formed. Without a key it is empty, and inserting or erasing it
    // changes nothing.
    return key ? fmt::format("clientkey={}&", host::percentEncode(*key)) : "";
}

}  // namespace

std::string AnalyticsServices::apsalarAddSecurityHash(const std::string& query) const {
    // value() throws when there is no secret, so canSign() must hold first. The hash covers only
    // the query given here; what addressToSend() appends later comes after "h" and is not signed.
    return query + "&h=" + host::sha1Hex(apsalarApiSecret.value() + "?" + query);
}

std::string AnalyticsServices::apsalarUrl(Transmission::Type type, const host::Query& query) const {
    return headOf(*this, type) + apsalarAddSecurityHash(host::encodeQuery(query));
}

std::string AnalyticsServices::telemetryUrl(const host::Query& query) const {
    return headOf(*this, internal) + host::encodeQuery(query);
}

bool AnalyticsServices::isOwn(const Transmission& record) const {
    return record.url.starts_with(headOf(*this, record.type));
}

void AnalyticsServices::removeClientKey(Transmission& record) const {
    const std::string head = headOf(*this, internal);
    const std::string pair = clientKeyPair(*this);
    // Only our current key in first place matches. A record with a different key is left as it is.
    if (record.url.starts_with(head + pair)) {
        record.url.erase(head.size(), pair.size());
    }
}

std::string AnalyticsServices::addressToSend(const Transmission& record,
                                             const host::Environment& environment,
                                             std::int64_t now) const {
    std::string address = record.url;
    host::Query tail;
    if (record.isTelemetry()) {
        const std::string head = headOf(*this, record.type);
        // A record that still starts with a client key keeps it and does not get a second one.
        if (!address.starts_with(head + "clientkey=")) {
            address.insert(head.size(), clientKeyPair(*this));
        }
        // Servers have always been sent "player_id" twice.
        tail = {{"session_id", record.sessionId},
                {"player_id", environment.deviceId},
                {"time", std::to_string(record.time)}};
    } else {
        const bool isWiFi = environment.currentConnection() == host::ConnectionType::WiFi;
        tail.emplace_back("c", isWiFi ? "wifi" : "wwan");
        if (record.type == apsalar_event) {
            // A record queued at 1000 and sent at 1030 gets a lag of 30, so the delay in the queue
            // can be told from the event's own time.
            tail.emplace_back("lag", std::to_string(now - record.time));
        }
    }
    return address + "&" + host::encodeQuery(tail);
}

}  // namespace lumenfold::CVCommon
