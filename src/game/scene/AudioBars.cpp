#include "game/scene/AudioBars.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/Constants.h"
#include "game/scene/Stage.h"
#include "library/assets/Graphics.h"

namespace lumenfold {
namespace {

/// The bars of a quarter, and the places round the ring.
constexpr int kSlots = Constants::AudioSpectrumNumValues;
constexpr int kShownBands = 9;
/// The layout is shifted by a quarter turn, from the ring's top to its sides.
constexpr int kSlotOffset = kSlots / 4;
constexpr double kTurn = 2.0 * 3.14159;
/// In slots, so that neighbours overlap by half.
constexpr double kBarWidth = 2.0;
/// The length of a bar at level 1 and scale 1, in heights of the drawing area.
constexpr double kFullLength = 8.0;

/// Band k of a quarter stands in the slot `origin + k * sense`.
struct Quarter {
    int origin;
    int sense;
};

constexpr std::array<Quarter, 4> kQuarters{
    {{-kSlotOffset, 1}, {-kSlotOffset, -1}, {kSlotOffset, -1}, {kSlotOffset, 1}}};

}  // namespace

void AudioBars::Init() {
    mBarDeck.texture = mGraphics.loadTexture("Effects/Textures/AudioBarEdge", true);
    mBarDeck.rect = {0.0, 0.0, 1.0, -1.0};
    mBars = std::vector<host::Prop>(kQuarters.size() * kSlots);
    for (host::Prop& bar : mBars) {
        bar.setDeck(&mBarDeck);
        bar.setTypeName("AudioBarBox");
        bar.setParent(&mMount);
    }
    SetMaxScale(1000.0);
    SetScale(1.5);
    SetColor({1.0, 0.5, 0.6, 1.0});
    Enable(false);
}

void AudioBars::Update() {
    if (!IsEnabled()) {
        return;
    }
    mMount.setLocation(-mConstants.ValidDrawHalfWidth, mConstants.ValidDrawHalfHeight);
    const double lengthScale = mConstants.ValidDrawHeight * kFullLength * mScale;
    for (std::size_t quarter = 0; quarter < kQuarters.size(); ++quarter) {
        const auto [origin, sense] = kQuarters[quarter];
        for (int band = 1; band <= kShownBands; ++band) {
            PlaceBar(mBars[quarter * kSlots + band - 1], origin + band * sense,
                     std::min(mConstants.SpectrumBand(band) * lengthScale, mMaxScale));
        }
    }
}

void AudioBars::Enable(bool on) {
    if (on == IsEnabled()) {
        return;
    }
    const auto change = on ? &host::Layer::insertProp : &host::Layer::removeProp;
    for (host::Prop& bar : mBars) {
        (mStage.mGameLayer.*change)(bar);
    }
    (mStage.mGameLayer.*change)(mMount);
}

void AudioBars::SetColor(Color color) {
    mMount.setColor(color);
    for (host::Prop& bar : mBars) {
        bar.setColor(color);
    }
}

void AudioBars::PlaceBar(host::Prop& bar, int slot, double length) const {
    const double radius = mConstants.GameRingRadius;
    const double angle = kTurn * (slot - 1) / kSlots;
    const Vec2 onRing{radius * std::sin(angle), -radius * std::cos(angle)};
    bar.setLocation(onRing - mMount.location().xy());
    bar.setRotation(0.0, 0.0, 360.0 * slot / kSlots);
    bar.setScale(kBarWidth * kTurn * radius / kSlots, length);
}

}  // namespace lumenfold
