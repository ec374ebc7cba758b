/*
 * Times frames of 2000 turning sprites, first the building of a frame alone and then together with
 * its capture. Both benchmarks set up the same scene from a fixed random seed and draw one frame
 * before the loop, which keeps the work of the first frame out of the times. The first one is a
 * check as well: it ends in an error if the steady frame takes more than one draw call or
 * allocates.
 */
#include <deque>

#include <benchmark/benchmark.h>

#include "base/Random.h"
#include "host/render/Device.h"
#include "host/render/Layer.h"
#include "host/render/Prop.h"
#include "host/render/QuadDeck.h"
#include "support/AllocationCounter.h"

namespace lumenfold::bench {
namespace {

constexpr int kPropCount = 2000;
constexpr Vec2 kScreen{1280.0, 720.0};

/// Turning sprites of one texture, scattered in depth before a camera like the game's.
struct Sprites {
    Sprites() {
        viewport.size = viewport.scale = kScreen;
        camera.fieldOfView = 90.0;
        camera.setScale(1.0, -1.0);
        // One focal length away from depth 0, a unit at that depth is as large as a pixel, so the
        // sprites can be scattered in screen measures.
        camera.setLocation(0.0, 0.0, camera.focalLength(kScreen.x));
        layer.viewport = &viewport;
        layer.camera = &camera;
        layer.sortMode = host::Layer::SortMode::ZAscending;
        device.pushRenderPass(layer);

        deck.rect = {-8.0, -8.0, 8.0, 8.0};
        deck.texture = std::make_shared<host::Texture>();
        deck.texture->setImage({.width = 1, .height = 1, .pixels = {255, 128, 0, 128}});
        Random random(1);
        for (host::Prop& prop : props) {
            prop.setDeck(&deck);
            // Centred on the camera's axis: a draw of 0.25 for x gives (0.25 - 0.5) * 1280 = -320.
            prop.setLocation((random.next() - 0.5) * kScreen.x, (random.next() - 0.5) * kScreen.y,
                             random.next() * 10.0);
            prop.setColor(kWhite.scaled(random.next()));
            layer.insertProp(prop);
        }
    }

    void drawFrame() {
        for (host::Prop& prop : props) {
            // Turning every prop gives each frame 2000 changed transforms to work out.
            prop.setRotation(0.0, 0.0, prop.rotation().z + 1.0);
        }
        device.drawFrame(0.0);
    }

    // The order of the members matters. The device is built from the display and the log, so they
    // stand above it, and the props come last so that they are destroyed before the layer and the
    // deck that they were joined to.
    Log log{Log::toStandardError};
    host::OffscreenDisplay display;
    host::Device device{display, log};
    host::Viewport viewport;
    host::Camera camera;
    host::Layer layer;
    host::QuadDeck deck;
    std::deque<host::Prop> props{kPropCount};
};

/// Our own work: moving, sorting, transforming and batching.
void BuildFrameOf2000Props(benchmark::State& state) {
    Sprites sprites;
    sprites.drawFrame();
    long allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const AllocationCounter counter;
        sprites.drawFrame();
        allocations += counter.count();
    }
    const int drawCalls = sprites.device.frameStats().drawCalls;
    state.counters["drawCalls"] = drawCalls;
    state.counters["allocations"] = static_cast<double>(allocations);
    // All the props share one deck and texture, so a single call can draw them. The allocations
    // are summed over all iterations, so one in a single frame is enough to fail.
    if (drawCalls != 1 || allocations != 0) {
        state.SkipWithError("a steady frame must be one call and allocate nothing");
    }
}
BENCHMARK(BuildFrameOf2000Props)->Unit(benchmark::kMillisecond);

/// The same with the work of all the driver's threads, and the reading back of the picture.
void CaptureFrameOf2000Props(benchmark::State& state) {
    Sprites sprites;
    sprites.drawFrame();
    // The loop ignores what its captures return, so a device that can't capture is reported here.
    // After the error the loop runs no iterations.
    if (const Result<host::Image> first = sprites.device.capture(); !first) {
        state.SkipWithError(first.reason().c_str());
    }
    for ([[maybe_unused]] auto iteration : state) {
        sprites.drawFrame();
        benchmark::DoNotOptimize(sprites.device.capture());
    }
}
BENCHMARK(CaptureFrameOf2000Props)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumenfold::bench
