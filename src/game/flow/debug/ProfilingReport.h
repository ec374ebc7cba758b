#pragma once

#include <string>

#include "host/render/TextBox.h"

namespace lumenfold {

namespace host {
class Device;
class Profiler;
}  // namespace host

/// A box of text that tells what a frame costs. Whoever owns it gives it a font and a place.
class ProfilingReport {
public:
    enum class Detail {
        /// The draw calls, their geometry and the memory of their pictures.
        Graphics,
        /// The same, and the time spent in each of the profiler's scopes.
        Full,
    };

    /// Switches the profiler on.
    ProfilingReport(Detail detail, host::Profiler& profiler, const host::Device& device);

    /// For the end of every frame. The text is renewed seldom enough to be read.
    void Update();

    host::TextBox box;

private:
    std::string DescribeGraphics() const;
    std::string DescribeScopes() const;

    Detail mDetail;
    host::Profiler& mProfiler;
    const host::Device& mDevice;
    int mFramesMeasured = 0;
};

}  // namespace lumenfold
