#pragma once

#include "game/looks/frame/Look.h"

namespace lumenfold {

/// Green, with a charge field that breathes and two jets of yellow wind. The third level wears it.
class PostStateLow_Level5 final : public Look {
public:
    explicit PostStateLow_Level5(LookStage& stage);

private:
    void UpdateStart() override;
    void UpdateBuild() override;
    void UpdateBonus() override;

    void SwellChargeField() const;
    void TurnJets();

    /// 1 or -1: which of the two jets blows on this pass.
    double flipHack = 1.0;
};

}  // namespace lumenfold
