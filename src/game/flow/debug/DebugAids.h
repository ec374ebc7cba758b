#pragma once

#include <optional>
#include <string_view>

#include "game/flow/debug/AndroidDevices.h"
#include "game/flow/debug/DebugDisplay.h"
#include "game/flow/debug/DebugKeys.h"
#include "game/flow/debug/ObjectReports.h"
#include "game/flow/debug/PerformanceTest.h"

namespace lumenfold {

/// Owns what the flow has for developers, and ties it together. A player meets none of it.
class DebugAids {
public:
    /// All of it must outlive the aids.
    struct Dependencies {
        host::Core& core;
        host::Device& device;
        const host::Keyboard& keyboard;
        CVCommon::Graphics& graphics;
        Constants& constants;
        Scene& scene;
        Score& score;
        Looks& looks;
    };

    explicit DebugAids(const Dependencies& uses);

    /// Needs the renderer and post-processing initialised.
    void CreateDisplay();

    /// A number or a text for the display. It is dropped while there is none.
    void ShowValue(std::string_view key, const auto& value) {
        if (g_DebugDisplay) {
            g_DebugDisplay->SetValue(key, value);
        }
    }

    AndroidDevices androidDevices;
    ObjectReports objectReports;
    DebugKeys keys;
    PerformanceTest performanceTest;
    /// Absent unless `ShowDebugInfo` was set at start-up.
    std::optional<DebugDisplay> g_DebugDisplay;

private:
    Dependencies mUses;
};

}  // namespace lumenfold
