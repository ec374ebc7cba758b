#include "native/ambient/AudioRingDeck.h"

#include <algorithm>
#include <cmath>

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
/// The share of its stretch of the ring that a bar covers.
constexpr double kBarFill = 0.8;

host::Vertex vertexAt(Vec2 place, float u, float v, host::PackedColor color) {
    return {static_cast<float>(place.x), static_cast<float>(place.y), 0.0F, u, v, color};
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
    const auto quads = canvas.addQuads(mTexture.get(), kBarCount);
    for (std::size_t slot = 0; slot < kBarCount; ++slot) {
        const std::size_t inHalf = slot % kBarsPerHalf;
        const double length = barLength(std::min(inHalf, kBarsPerHalf - 1 - inHalf));
        const double turns = (static_cast<double>(slot) + 0.5) / kBarCount + mRingOffset;
        const Vec2 outward = Vec2::polar(turns * Math::twoPi - Math::halfPi);
        const Vec2 side = Vec2{-outward.y, outward.x} * halfWidth;
        const Vec2 foot = center + outward * mRingRadius;
        const Vec2 tip = foot + outward * length;
        quads[slot * 4] = vertexAt(foot - side, 0.0F, 1.0F, color);
        quads[slot * 4 + 1] = vertexAt(tip - side, 0.0F, 0.0F, color);
        quads[slot * 4 + 2] = vertexAt(tip + side, 1.0F, 0.0F, color);
        quads[slot * 4 + 3] = vertexAt(foot + side, 1.0F, 1.0F, color);
    }
}

}  // namespace lumenfold::native
