#pragma once

#include <cmath>

#include <gmock/gmock.h>

#include "base/Json.h"
#include "host/core/Compression.h"
#include "host/online/http/HttpClient.h"
#include "support/TestCore.h"
#include "support/http/TestServer.h"

namespace lumenfold::test {

/// A device on Wi-Fi, and a server for it to talk to.
struct OnlineTest : testing::Test {
    OnlineTest() {
        environment.connectionType = host::ConnectionType::WiFi;
        environment.deviceId = "dev-1";
        environment.osVersion = "6.1";
        environment.appId = "com.corvane.zel";
        environment.appDisplayName = "Lumen fold";
        environment.appVersion = "1.0.0";
        environment.appBuild = "7";
    }

    /// Lets virtual time pass with a network so fast that every request ends within its frame.
    void runFor(double seconds) {
        for (long frames = std::lround(seconds / core.frameLoop.step()); frames > 0; --frames) {
            http.waitUntilIdle();
            host.runFrames(1);
        }
    }

    /// The text in a deflated file of the document folder.
    std::string readDocument(const std::string& name) const {
        const std::string deflated = *core.files.read(environment.documentFolder + name);
        return *host::inflate(deflated, host::Files::kMaxFileSize);
    }

    void writeDocument(const std::string& name, std::string_view json) const {
        host.write(environment.documentFolder + name, host::deflate(json));
    }

    static std::string json(const Value& value) { return *writeJson(value); }

    TestCore host;
    host::Core& core = host.core;
    host::Environment& environment = core.environment;
    TestServer server;
    host::HttpClient http{core.scheduler};
};

}  // namespace lumenfold::test
