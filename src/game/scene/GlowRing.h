#pragma once

#include <array>
#include <cstddef>

#include "game/scene/Glow.h"
#include "host/render/Prop.h"

namespace lumenfold {

struct Constants;

/// The halo of the game ring.
class GlowRing : public Glow {
public:
    static constexpr std::size_t kNumRingSprites = 1;

    GlowRing(const Constants& constants, Stage& stage, CVCommon::Graphics& graphics)
        : Glow(stage, graphics), mConstants(constants) {}

    void Init() { ResetColor(kWhite); }
    void UpdateSize();
    void Update() { EaseColor(mRingSprites); }
    /// While disabled the colour sinks to black, so the next look's halo fades in.
    void Enable(bool on = true);

    std::span<const host::Prop> Sprites() const { return mRingSprites; }

private:
    const Constants& mConstants;
    std::array<host::Prop, kNumRingSprites> mRingSprites;
};

}  // namespace lumenfold
