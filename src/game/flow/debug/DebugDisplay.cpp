#include "game/flow/debug/DebugDisplay.h"

#include <algorithm>
#include <iterator>

// With core.h alone, Clang asks the system's library for `format_to` under a name that it lacks.
#include <fmt/format.h>

#include "base/Math.h"
#include "base/Text.h"
#include "game/Constants.h"
#include "game/flow/debug/ObjectReports.h"
#include "game/looks/Post.h"
#include "host/core/Core.h"
#include "host/render/Device.h"
#include "library/assets/Graphics.h"

namespace lumenfold {
namespace {

constexpr std::string_view kFrameRateKey = "FPS";

/// The bar is centred on the corner, so this much of it shows.
constexpr Vec2 kBarHalfSize{360.0, 16.0};
constexpr Color kBarColor{0.15, 0.15, 0.15, 0.8};
constexpr Vec2 kTextBoxSize{360.0, 32.0};
constexpr double kTextInset = 2.0;
constexpr double kTextSize = 12.0;

constexpr double kReportTop = 50.0;
constexpr double kReportTextSize = 14.0;
constexpr int kDrawsPerHistogram = 300;

}  // namespace

DebugDisplay::DebugDisplay(const Dependencies& uses, const host::Viewport& viewport,
                           const host::Camera& camera)
    : mUses(uses) {
    if (!uses.constants.UsePostEffects) {
        mOwnLayer.emplace("DebugDisplay");
        mOwnLayer->viewport = &viewport;
        mOwnLayer->camera = &camera;
        uses.device.pushRenderPass(*mOwnLayer);
        mYSign = -1.0;
    }
    host::Layer& layer = mOwnLayer ? *mOwnLayer : uses.post.rScreen.value().overlayLayer;

    AddBar(layer);
    AddText(layer, mText, kTextSize);
    // In a layer of its own the text's origin is at the foot of its box.
    const double top = mOwnLayer ? -kTextBoxSize.y : 0.0;
    mText.setRect({0.0, top, kTextBoxSize.x, top + kTextBoxSize.y});
    if (uses.constants.ShowFullProfilingInfo || uses.constants.ShowGPUProfilingInfo) {
        AddReport(layer);
    }
    SetValue(kFrameRateKey, 33.3);
}

void DebugDisplay::SetValue(std::string_view key, std::string_view value) {
    const auto known = std::ranges::find(mValues, key, &Entry::key);
    if (known != mValues.end()) {
        known->value = value;
    } else {
        mValues.push_back({std::string(key), std::string(value)});
    }
}

void DebugDisplay::SetValue(std::string_view key, double value) {
    SetValue(key, formatNumber(value));
}

void DebugDisplay::Draw() {
    mLine.clear();
    const auto end = std::back_inserter(mLine);
    for (const Entry& entry : mValues) {
        if (entry.key == kFrameRateKey) {
            fmt::format_to(end, "{}: {:.2f} ", entry.key,
                           Math::round(mUses.core.frameLoop.frameRate(), 2));
        } else {
            fmt::format_to(end, "{}: {} ", entry.key, entry.value);
        }
    }
    if (mLine != mText.text()) {
        mText.setText(mLine);
    }
}

void DebugDisplay::OnScreenResize(double width, double height) {
    const Vec2 corner{-width * 0.5, mYSign * height * 0.5};
    mBar.setLocation(corner.x, corner.y, 0.0);
    const double textY = corner.y + mYSign * kTextInset + (mOwnLayer ? kTextBoxSize.y : 0.0);
    mText.setLocation(corner.x + kTextInset, textY, 0.0);
    if (mReport) {
        mReport->box.setLocation(corner.x, corner.y, 0.0);
        mReport->box.setRect(
            {0.0, kReportTop, mUses.constants.ValidDrawWidth, mUses.constants.ValidDrawHeight});
    }
}

void DebugDisplay::ShowScriptDebugMetrics(int minimumCount) {
    mUses.objectReports.WriteMetrics(minimumCount);
}

void DebugDisplay::AddBar(host::Layer& layer) {
    mBarDeck.texture = mUses.graphics.loadTexture("White", /*async=*/true);
    mBarDeck.rect = {-1.0, -1.0, 1.0, 1.0};
    mBar.setDeck(&mBarDeck);
    mBar.setScale({kBarHalfSize.x, kBarHalfSize.y, 1.0});
    mBar.setColor(kBarColor);
    layer.insertProp(mBar);
}

void DebugDisplay::AddText(host::Layer& layer, host::TextBox& box, double size) const {
    box.setFont(mUses.graphics.loadFont("Fonts/DebugUI.font"));
    box.setTextSize(size);
    box.setAlignment(host::TextBox::Alignment::Left);
    // The boxes are measured downward from the corner, and mirrored where y grows upward.
    box.setYUp(false);
    box.setScale({1.0, -mYSign, 1.0});
    layer.insertProp(box);
}

void DebugDisplay::AddReport(host::Layer& layer) {
    using enum ProfilingReport::Detail;
    mReport.emplace(mUses.constants.ShowFullProfilingInfo ? Full : Graphics, mUses.core.profiler,
                    mUses.device);
    // `Draw` comes in the midst of the game layer, when the device knows only half of the frame.
    // This prop's turn comes in the last pass.
    mFrameEndDeck.callback = [this](host::Canvas&) { OnFrameEnd(); };
    mFrameEnd.setDeck(&mFrameEndDeck);
    layer.insertProp(mFrameEnd);
    AddText(layer, mReport->box, kReportTextSize);
}

void DebugDisplay::OnFrameEnd() {
    mReport->Update();
    if (mUses.constants.ShowFullProfilingInfo && ++mDrawsSinceHistogram == kDrawsPerHistogram) {
        mDrawsSinceHistogram = 0;
        mUses.objectReports.WriteHistogram();
    }
}

}  // namespace lumenfold
