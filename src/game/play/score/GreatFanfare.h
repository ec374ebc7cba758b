#pragma once

#include <memory>

#include "host/render/Prop.h"

namespace lumenfold {

struct Constants;
class ScoreLayout;
namespace CVCommon {
class Graphics;
class SpriteSheet;
}  // namespace CVCommon

/// The picture that flies in at the ring's centre for a perfect pattern.
class GreatFanfare {
public:
    GreatFanfare(const Constants& constants, const ScoreLayout& layout)
        : mConstants(constants), mLayout(layout) {}

    void Init(CVCommon::Graphics& graphics, host::Layer& layer);
    void UpdateSize();

    /// It comes in over the first half of `duration` and rests for the second.
    void Show(double duration);
    void Hide();
    void Update();

    const host::Prop& Prop() const { return mGreatFanfareProp; }

private:
    /// The depth at which it rests.
    static constexpr double mGreatFanfareZPos = 10.0;

    const Constants& mConstants;
    const ScoreLayout& mLayout;

    std::shared_ptr<const CVCommon::SpriteSheet> mGreatFanfareDeck;
    host::Prop mGreatFanfareProp;
    Vec2 mGreatFanfarePropSize;
    double mGreatFanfareTimer = 0.0;
    double mGreatFanfareDuration = 0.0;
};

}  // namespace lumenfold
