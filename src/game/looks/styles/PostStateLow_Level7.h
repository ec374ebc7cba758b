#pragma once

#include <array>

#include "game/looks/frame/Look.h"

namespace lumenfold {

class ZelShape;

/// Blue, with an orbiting charge field and eight arcs round the ring. The fourth level wears it.
class PostStateLow_Level7 final : public Look {
public:
    explicit PostStateLow_Level7(LookStage& stage);

private:
    static constexpr std::size_t mNumArcShapes = 8;

    void Start() override;
    void Build() override { MakeArcs(1.0, 1.1); }
    void Bonus() override { MakeArcs(1.2, 1.3); }
    void UpdateStart() override;
    void UpdateBuild() override;
    void UpdateBonus() override;

    /// Radii are in those of the ring.
    void MakeArcs(double inner, double outer);
    void SetArcRadii(double inner, double outer) const;
    /// Pulls both ends of each arc in by so many radians.
    void SetArcAngles(double inset) const;
    void Drift(double windWidth);

    /// The radius of the charge field's orbit.
    double ChargeFieldOffset = 0.0;
    std::array<ZelShape*, mNumArcShapes> mArcShapes{};
};

}  // namespace lumenfold
