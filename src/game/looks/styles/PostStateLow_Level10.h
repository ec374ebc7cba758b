#pragma once

#include "game/looks/frame/Look.h"

namespace lumenfold {

/// From blue to pink in a storm of white points. Its bonus lasts through the ending.
class PostStateLow_Level10 final : public Look {
public:
    explicit PostStateLow_Level10(LookStage& stage);

    /// For the game-over screen that follows the ending.
    void UpdatePostBonus() { UpdateBonus(); }

private:
    void UpdateStart() override { PutWindAnywhereOnCircle(); }
    void UpdateBuild() override;
    void UpdateBonus() override;
};

}  // namespace lumenfold
