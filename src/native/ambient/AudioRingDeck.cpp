#include "native/ambient/AudioRingDeck.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/Math.h"
#include "host/render/Canvas.h"

namespace lumenfold::native {
namespace {

constexpr std::size_t kBarsPerHalf = AudioRingDeck::kBarsPerQuarter * 2;
constexpr std::size_t kBarCount = kBarsPerHalf * 2;
constexpr std::size_t kBandsPerBar = 4;
/// The share of its level that a bar keeps in an update without sound.
constexpr double kLevelKept = 0.8;
/// The length of a bar at level 1 and scale 1, in heights of the area.
constexpr double kFullLength = 0.6;
/// In radii of the ring, whose stroke would swallow short bars that stood right on it.
constexpr double kFootRadius = 1.09;
/// The share of its stretch of the ring that a bar covers.
constexpr double kBarFill = 0.85;

/// A foot, a shaft and a tip. Only the shaft stretches, so the ends of a long bar stay crisp.
constexpr std::size_t kQuadsPerBar = 3;

/// `side` leads from the middle of the bar's foot to one of its corners.
void writeBar(std::span<host::Vertex> quads, Vec2 foot, Vec2 side, double length,
              host::PackedColor color) {
    const auto [outward, halfWidth] = Math::normalizeGetLength(Vec2{side.y, -side.x});
    const double cap = std::min(halfWidth, length * 0.5);
    const std::array heights{0.0, cap, length - cap, length};
    constexpr std::array kTextureRows{1.0F, 0.5F, 0.5F, 0.0F};
    auto next = quads.begin();
    const auto add = [&, up = outward](std::size_t row, Vec2 across, float u) {
        const Vec2 place = foot + up * heights[row] + across;
        *next++ = {.x = static_cast<float>(place.x),
                   .y = static_cast<float>(place.y),
                   .u = u,
                   .v = kTextureRows[row],
                   .color = color};
    };
    for (std::size_t row = 0; row < kQuadsPerBar; ++row) {
        add(row, -side, 0.0F);
        add(row + 1, -side, 0.0F);
        add(row + 1, side, 1.0F);
        add(row, side, 1.0F);
    }
}

}  // namespace

void AudioRingDeck::SetDimensions(double width, double height, double ringRadius) {
    mArea = {width, height};
    mRingRadius = ringRadius;
}

void AudioRingDeck::Update() {
    for (std::size_t bar = 0; bar < kBarsPerQuarter; ++bar) {
        const std::size_t end = std::min((bar + 1) * kBandsPerBar, mSpectrum.size());
        double loudest = 0.0;
        for (std::size_t band = bar * kBandsPerBar; band < end; ++band) {
            loudest = std::max(loudest, mSpectrum[band]);
        }
        // The root keeps the quiet treble in sight beside the bass.
        mLevels[bar] = std::max(std::sqrt(loudest), mLevels[bar] * kLevelKept);
    }
}

double AudioRingDeck::barLength(std::size_t bar) const {
    return std::clamp(mLevels[bar] * kFullLength * mArea.y * mScale, 0.0, std::max(mMaxScale, 0.0));
}

void AudioRingDeck::draw(host::Canvas& canvas, const host::Prop& /*prop*/) const {
    const Vec2 center{mArea.x * 0.5, mArea.y * -0.5};
    const double halfWidth = Math::pi * mRingRadius / kBarCount * kBarFill;
    const auto color = host::PackedColor::of(mColor);
    const auto quads = canvas.addQuads(mTexture.get(), kBarCount * kQuadsPerBar);
    for (std::size_t slot = 0; slot < kBarCount; ++slot) {
        const std::size_t inHalf = slot % kBarsPerHalf;
        const double length = barLength(std::min(inHalf, kBarsPerHalf - 1 - inHalf));
        const double turns = (static_cast<double>(slot) + 0.5) / kBarCount + mRingOffset;
        const Vec2 outward = Vec2::polar(turns * Math::twoPi - Math::halfPi);
        const Vec2 side = Vec2{-outward.y, outward.x} * halfWidth;
        const Vec2 foot = center + outward * (mRingRadius * kFootRadius);
        writeBar(quads.subspan(slot * kQuadsPerBar * 4), foot, side, length, color);
    }
}

}  // namespace lumenfold::native
