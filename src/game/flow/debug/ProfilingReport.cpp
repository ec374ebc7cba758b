/*
 * Gathers 15 frames and then renews the text of the box. The graphics figures are those that the
 * device gives at that moment, while the scope times are means over the 15 frames.
 */
#include "game/flow/debug/ProfilingReport.h"

#include <fmt/core.h>

#include "host/core/Profiler.h"
#include "host/render/Device.h"

namespace lumenfold {
namespace {

constexpr int kFramesPerReport = 15;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

}  // namespace

ProfilingReport::ProfilingReport(Detail detail, host::Profiler& profiler,
                                 const host::Device& device)
    : mDetail(detail), mProfiler(profiler), mDevice(device) {
    mProfiler.setEnabled(true);
}

void ProfilingReport::Update() {
    if (++mFramesMeasured < kFramesPerReport) {
        return;
    }
    // `DescribeScopes` divides the profiler's totals by `mFramesMeasured`, so both are cleared
    // only after the text is made.
    box.setText(DescribeGraphics() + (mDetail == Detail::Full ? DescribeScopes() : ""));
    mProfiler.reset();
    mFramesMeasured = 0;
}

std::string ProfilingReport::DescribeGraphics() const {
    std::size_t bytes = 0;
    for (const host::Device::ObjectCount& objects : mDevice.census()) {
        bytes += objects.bytes;
    }
    const host::Device::FrameStats frame = mDevice.frameStats();
    return fmt::format(
        "Passes      {:8}\n"
        "Draw calls  {:8}\n"
        "Vertices    {:8}\n"
        "Triangles   {:8}\n"
        "Pictures    {:8.3f} MB\n",
        mDevice.renderPasses().size(), frame.drawCalls, frame.vertices, frame.triangles,
        static_cast<double>(bytes) / kBytesPerMegabyte);
}

std::string ProfilingReport::DescribeScopes() const {
    std::string text;
    for (const host::Profiler::Total& scope : mProfiler.totals()) {
        // A scope with 0.045 seconds in total over 15 frames is written as 3.000 ms. The leading
        // line break, after the one that ends the graphics text, leaves an empty line between the
        // two blocks.
        text +=
            fmt::format("\n{:12}{:8.3f} ms", scope.name, 1000.0 * scope.seconds / mFramesMeasured);
    }
    return text;
}

}  // namespace lumenfold
