/*
 * Measures how long passes take while the load on the renderer grows, then asks for a visual
 * quality and the title state. `Start` sets the times and must come before the first `Update`.
 * Each `Update` adds the time since the one before to the total, piles on the load planned for
 * that pass number, and on pass 120 decides. The loads are filter chains, drawn into buffers from
 * the pools of `Post`, and particle effects without an end.
 */
#include "game/flow/debug/PerformanceTest.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "base/Text.h"
#include "game/Constants.h"
#include "game/looks/Post.h"
#include "game/looks/views/PostDebug.h"
#include "game/scene/Scene.h"
#include "host/core/Clock.h"

namespace lumenfold {
namespace {

constexpr int kLastPass = 120;
/// The mean milliseconds of a pass below which a quality can be afforded.
constexpr double kUltraLimit = 17.0;
constexpr double kHighLimit = 24.0;

constexpr std::string_view kMagic = "Effects/Particles/Backgrounds/Magicalness.particles";
constexpr std::string_view kStars = "Effects/Particles/Backgrounds/SwirlyStarsB.particles";

double Milliseconds(const host::Clock& clock) {
    return 1000.0 * clock.now();
}

// Both limits are exclusive: a mean of 16.9 gives ultra, 17.0 gives high and 24.0 gives low.
VisualQualityLevel AffordableQuality(double passTime) {
    if (passTime < kUltraLimit) {
        return VisualQualityLevelUltra;
    }
    return passTime < kHighLimit ? VisualQualityLevelHigh : VisualQualityLevelLow;
}

std::string_view NameOf(VisualQualityLevel level) {
    if (level == VisualQualityLevelUltra) {
        return "Ultra";
    }
    return level == VisualQualityLevelHigh ? "High" : "Low";
}

}  // namespace

// `mChains` is built from `mUses`, since `uses` has been moved from by then. This needs `mUses` to
// be declared before `mChains` in the class.
PerformanceTest::PerformanceTest(Dependencies uses)
    : mUses(std::move(uses)), mChains(mUses.post, mUses.scene.renderer) {}

void PerformanceTest::Start() {
    // `Decide` prefers this to the measured quality, so a caller who wants the measurement to
    // count must clear it after `Start`.
    OverrideQuality = VisualQualityLevelHigh;
    FrameCount = 0;
    StartTime = Milliseconds(mUses.clock);
    // Without this the first pass would be charged with all the time since the clock's zero.
    PreviousFrameTime = StartTime;
    TotalFrameTime = 0.0;
}

void PerformanceTest::Update() {
    ++FrameCount;
    const double now = Milliseconds(mUses.clock);
    const double passTime = now - PreviousFrameTime;
    TotalFrameTime += passTime;
    AveragePerformance = TotalFrameTime / FrameCount;
    mUses.log.write(fmt::format("PerformanceTest.AveragePerformance: {} = {}({} * {})", FrameCount,
                                formatNumber(passTime), formatNumber(AveragePerformance),
                                formatNumber(TotalFrameTime)));
    // `now` was read before this, so the time spent on adding load counts toward the next pass.
    AddLoadOfPass();
    PreviousFrameTime = now;
    if (FrameCount == kLastPass) {
        Decide();
    }
}

// Each view drops all load before it. From pass 70 on the load adds up, until the pools run dry.
void PerformanceTest::AddLoadOfPass() {
    Post& post = mUses.post;
    if (FrameCount == 10) {
        mUses.scene.grid.Enable(true);
        mUses.scene.wind.Enable(true);
        mUses.views.BasicComp();
    } else if (FrameCount == 20) {
        AddEffects(10, kMagic);
    } else if (FrameCount == 40) {
        mUses.views.ShowAccumWithEdges(/*blurFirst=*/true);
    } else if (FrameCount == 50) {
        mUses.views.ShowWideAccumBlur();
    } else if (FrameCount == 60) {
        mUses.views.ShowCrossBlur();
    } else if (FrameCount == 70) {
        AddEffects(100, kMagic);
        const FilterOutput result = post.GetUnusedBuffer();
        AddEdges(result, post.GetUnusedBuffer());
        AddEffects(1, kStars);
    } else if (FrameCount == 80) {
        AddEffects(1, kStars);
        AddRemap();
    } else if (FrameCount == 90) {
        AddEffects(200, kMagic);
        AddEffects(1, kStars);
        AddFlow();
    } else if (FrameCount == 100) {
        const FilterOutput result = post.GetUnusedQuarterBuffer();
        AddEdges(result, post.GetUnusedQuarterBuffer());
    }
}

void PerformanceTest::AddEffects(int count, std::string_view path) {
    ZelEffects& effects = mUses.scene.effects;
    for (int made = 0; made < count; ++made) {
        // The creating call takes only a path, so the transform and the layer have to be set on
        // `effects` before it.
        effects.SetEffectTransform({});
        effects.SetEffectLayerToGameLayer();
        effects.CreateInfiniteDurationEffect(path);
    }
}

// The order of the arguments is the reverse of that in `Chains::AddEdges`, which takes the scene
// first.
void PerformanceTest::AddEdges(const FilterOutput& result, const FilterOutput& scene) {
    mChains.AddEdges(scene, result);
    mChains.Show(result);
}

// Takes five buffers from the main pool and one from the half-size pool. With the two of pass 70,
// that makes seven from the main pool.
void PerformanceTest::AddRemap() {
    Post& post = mUses.post;
    // The final buffer, into which only the variant with edges would draw.
    post.GetUnusedBuffer();
    const FilterOutput accumulation = post.GetUnusedBuffer();
    const FilterOutput scratch = post.GetUnusedBuffer();
    const FilterOutput scratch2 = post.GetUnusedBuffer();
    const FilterOutput remap = post.GetUnusedBuffer();
    const FilterOutput scene = post.GetUnusedHalfBuffer();
    Chains::KeepContent(accumulation);
    mChains.AddRemap({accumulation, scratch, scene}, remap, post.Textures().rGradientTexture, 0.0,
                     scratch2);
    mChains.Show(scratch2);
}

// Takes four buffers from the half-size pool, which with the one of `AddRemap` makes five.
void PerformanceTest::AddFlow() {
    Post& post = mUses.post;
    Scene& scene = mUses.scene;
    scene.colorManager.BGColor = {0.2, 0.0, 0.0};
    scene.colorManager.SetColor();
    const FilterOutput result = post.GetUnusedHalfBuffer();
    const Chains::Trails trails{.accumulation = post.GetUnusedHalfBuffer(),
                                .scratch = post.GetUnusedHalfBuffer(),
                                .scene = post.GetUnusedHalfBuffer()};
    Chains::KeepContent(trails.accumulation);
    mChains.AddFlow(scene.renderer.mBackgroundBuffer, trails, result);
    mChains.Show(result);
}

void PerformanceTest::Decide() {
    const VisualQualityLevel level =
        OverrideQuality.value_or(AffordableQuality(AveragePerformance));
    mUses.constants.DesiredVisualQuality = level;
    // `showDebugValue` must hold a function, since calling an empty `std::function` throws.
    mUses.showDebugValue("VIZ", NameOf(level));
    mUses.constants.DesiredGameState = GameStateTitle;
}

}  // namespace lumenfold
