/*
 * Drains the stored queue of requests one at a time over HTTP, in a coroutine that also saves the
 * store and sends full statistics at intervals. The loop sends the oldest record and then sleeps
 * while its request runs. The completion handler removes that record or counts a failure against
 * it, so a later pass sends either the next record or the same one again. Telemetry replies can
 * also switch the sending of internal records off and on.
 */
#include "base/Json.h"
#include "library/kiln/Util.h"
#include "library/online/clients/Analytics.h"

namespace lumenfold::CVCommon {

host::Task Analytics::runSender() {
    while (true) {
        doPeriodicWork();
        // The counter limits a burst: once it reaches mMaxTransmissionsBeforeIdle, the loop takes
        // the idle wait although records remain, and the reset there lets the next burst begin.
        const bool hasWork = !mStore.pendingTransmissions().empty() &&
                             nTransmissionsSinceIdle < mMaxTransmissionsBeforeIdle &&
                             mUses.environment.currentConnection() != host::ConnectionType::None;
        if (!hasWork) {
            nTransmissionsSinceIdle = 0;
            co_await Util::sleep(mUses.scheduler, mIdleWaitInterval);
        } else if (httpTask.isRunning()) {
            co_await Util::sleep(mUses.scheduler, mActiveWaitInterval);
        } else {
            sendHead();
        }
    }
}

void Analytics::doPeriodicWork() {
    if (now() - lastSaveTime > kSAVE_INTERVAL) {
        mStore.saveData(true);
        lastSaveTime = now();
    }
    if (static_cast<double>(now() - lastStatSendTime) > mStatSendInterval) {
        telemSendFullStats();
    }
}

void Analytics::sendHead() {
    const Transmission& head = mStore.pendingTransmissions().front();
    // While internal telemetry is stopped, its queued records are dropped unsent and don't count
    // towards the burst. Records of type "stats" still go out.
    if (head.type == Transmission::Type::internal && !bTrackInternalTelemetry) {
        mStore.removeHead();
        return;
    }
    ++nTransmissionsSinceIdle;
    ++nTotalHTTPReqs;
    logTelemStats();
    httpTask = mUses.http.get(mServices.addressToSend(head, mUses.environment, now()),
                              kHTTP_TIMEOUT, std::bind_front(&Analytics::httpFinish, this));
}

void Analytics::httpFinish(const host::HttpResponse& response) {
    const Result<Value> decoded = parseJson(response.body);
    const Value reply = decoded ? *decoded : Value();

    // Records are only added at the tail, so the one that was sent is still the head.
    bool succeeded = reply["status"] == "ok";
    // Telemetry is judged by the HTTP status alone, analytics by "status" in the body. A 200 whose
    // body is not JSON therefore removes a telemetry record but counts as a failure for an
    // analytics one.
    if (mStore.pendingTransmissions().front().isTelemetry()) {
        heedTelemetryError(reply);
        succeeded = response.status == host::HttpResponse::kOk;
    }
    // The caller's handler may have closed the session, and with it forgotten this request.
    if (!httpTask.isRunning()) {
        return;
    }
    if (succeeded) {
        mStore.removeHead();
    } else {
        mStore.failHead();
    }
}

void Analytics::heedTelemetryError(const Value& reply) {
    const Value& error = reply["error"];
    if (error.isAbsent() || error == false) {
        return;
    }
    // An error with other content leaves the switch as it is, but the callback still gets the
    // whole reply.
    if (error == "stop") {
        bTrackInternalTelemetry = false;
    } else if (error == "resume") {
        bTrackInternalTelemetry = true;
    }
    // A copy, since the handler may replace itself.
    if (const ErrorCallback callback = fnInternalTelemError) {
        callback(reply);
    }
}

}  // namespace lumenfold::CVCommon
