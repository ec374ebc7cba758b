#pragma once

#include "game/looks/frame/Look.h"

namespace lumenfold {

class ZelShape;

/// Orange and gold: a fan of diamonds closes in on the ring, and then small ones pop out on the
/// beat. The fifth level wears it.
class PostStateLow_Level8 final : public Look {
public:
    explicit PostStateLow_Level8(LookStage& stage);

private:
    void Build() override;
    void Bonus() override;
    void UpdateBuild() override;
    void UpdateBonus() override;

    /// Sizes the selected diamond as the fan's `index`th, so many ring radii from its place of
    /// rest.
    void SetFanRadii(int index, double distance) const;
    /// Puts the selected diamond anywhere beside the ring.
    void Scatter();

    double lastHeartbeat = 0.0;
    ZelShape* mDiamondShapeBatch = nullptr;
    ZelShape* mMainDiamond = nullptr;
};

}  // namespace lumenfold
