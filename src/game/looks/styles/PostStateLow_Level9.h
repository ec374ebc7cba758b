#pragma once

#include "game/looks/frame/Look.h"

namespace lumenfold {

class ZelShape;

/// Green and teal, with a wave that rolls through a crown of segments round the ring.
class PostStateLow_Level9 final : public Look {
public:
    explicit PostStateLow_Level9(LookStage& stage);

private:
    /// Each segment has a length factor that swings by a half about `middle`, and reaches
    /// `base + depth * factor` inner radii.
    struct Wave {
        double phase;
        double middle;
        double base;
        double depth;
    };

    void Reset() override;
    void Start() override { MakeSegments(); }
    void Build() override { MakeSegments(); }
    void Bonus() override { MakeSegments(); }
    void UpdateStart() override;
    void UpdateBuild() override;
    void UpdateBonus() override;

    void MakeSegments();
    void RollWave(const Wave& wave) const;

    double audioSmoothed = 0.0;
    ZelShape* mArcShapeBatch = nullptr;
};

}  // namespace lumenfold
