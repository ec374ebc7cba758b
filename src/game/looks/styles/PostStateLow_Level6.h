#pragma once

#include "game/looks/frame/Look.h"

namespace lumenfold {

class ZelShape;

/// Grey on white, with two streams of orange diamonds that meet on the centre line.
class PostStateLow_Level6 final : public Look {
public:
    explicit PostStateLow_Level6(LookStage& stage);

private:
    struct Radii {
        double inner = 0.0;
        double outer = 0.0;
    };

    void Start() override;
    void Build() override;
    void Bonus() override;
    void UpdateStart() override;
    void UpdateBuild() override;
    void UpdateBonus() override;

    void MakeDiamonds(Color color);
    /// Leaves the diamond selected, and gives its size: 0 on the centre line, and 1 from halfway to
    /// the edge on.
    double MoveDiamond(int index, double speed);
    void SetDiamondRadii(double innerScale, double outerScale) const;
    double RandomLane();
    void FlipWind();
    void ExpandArc();

    /// 1 or -1: whether the wind comes from the bottom or from the top edge on this pass.
    double flipHack = 1.0;
    double lastHeartbeat = 0.0;
    /// Those of a hollow diamond at its full size.
    Radii mDiamondRadii;
    ZelShape* mDiamondShapeBatch = nullptr;
    ZelShape* mArcShape = nullptr;
};

}  // namespace lumenfold
