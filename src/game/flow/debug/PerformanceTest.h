#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/SceneKinds.h"
#include "game/looks/views/Chains.h"

namespace lumenfold {

namespace host {
class Clock;
}
class Log;
class PostDebug;
struct Constants;
struct Scene;

/// A game state that loads the renderer more and more for 120 passes, asks for the visual quality
/// that their mean time allows, and then for the title. Nothing in the game leads to it.
class PerformanceTest {
public:
    struct Dependencies {
        const Log& log;
        const host::Clock& clock;
        Constants& constants;
        Scene& scene;
        Post& post;
        PostDebug& views;
        /// Puts a value on the debug display.
        std::function<void(std::string_view key, std::string_view value)> showDebugValue;
    };

    explicit PerformanceTest(Dependencies uses);

    void Start();
    void Update();
    /// Undoes nothing, since the title's look takes the whole load away.
    void Stop() {}

    /// Replaces the quality that was measured. `Start` sets it to high.
    std::optional<VisualQualityLevel> OverrideQuality;

private:
    void AddLoadOfPass();
    void AddEffects(int count, std::string_view path);
    void AddEdges(const FilterOutput& result, const FilterOutput& scene);
    void AddRemap();
    void AddFlow();
    void Decide();

    Dependencies mUses;
    Chains mChains;
    int FrameCount = 0;
    // In milliseconds.
    double StartTime = 0.0;
    double PreviousFrameTime = 0.0;
    double TotalFrameTime = 0.0;
    double AveragePerformance = 0.0;
};

}  // namespace lumenfold
