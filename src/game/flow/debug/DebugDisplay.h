#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/debug/ProfilingReport.h"
#include "host/render/CallbackDeck.h"
#include "host/render/Layer.h"
#include "host/render/QuadDeck.h"

namespace lumenfold {

namespace host {
struct Core;
}
namespace CVCommon {
class Graphics;
}
class ObjectReports;
class Post;
struct Constants;

/// The status bar of development builds, in the top left corner: named values on one line, and
/// below them the profiling report where the constants ask for one.
class DebugDisplay {
public:
    struct Dependencies {
        host::Core& core;
        host::Device& device;
        CVCommon::Graphics& graphics;
        const Constants& constants;
        Post& post;
        ObjectReports& objectReports;
    };

    /// It lies in the overlay of post-processing. Only where there is none does it become a pass of
    /// its own, through the viewport and the camera.
    DebugDisplay(const Dependencies& uses, const host::Viewport& viewport,
                 const host::Camera& camera);

    /// A new key goes to the end of the bar, and a known one keeps its place.
    void SetValue(std::string_view key, std::string_view value);
    void SetValue(std::string_view key, double value);

    /// Rebuilds the bar's text; for every frame.
    void Draw();
    void OnScreenResize(double width, double height);

    /// Logs the host's live objects by type.
    void ShowScriptDebugMetrics(int minimumCount = 2);

    const std::string& Text() const { return mText.text(); }
    /// Null without a profiling report.
    const ProfilingReport* Report() const { return mReport ? &*mReport : nullptr; }

private:
    struct Entry {
        std::string key;
        std::string value;
    };

    void AddBar(host::Layer& layer);
    void AddText(host::Layer& layer, host::TextBox& box, double size) const;
    void AddReport(host::Layer& layer);
    void OnFrameEnd();

    Dependencies mUses;
    std::optional<host::Layer> mOwnLayer;
    /// 1 where y grows upward, as in the overlay.
    double mYSign = 1.0;
    std::vector<Entry> mValues;
    /// Kept for its memory.
    std::string mLine;

    host::QuadDeck mBarDeck;
    host::Prop mBar;
    host::TextBox mText;
    std::optional<ProfilingReport> mReport;
    host::CallbackDeck mFrameEndDeck;
    host::Prop mFrameEnd;
    int mDrawsSinceHistogram = 0;
};

}  // namespace lumenfold
