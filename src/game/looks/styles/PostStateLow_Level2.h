#pragma once

#include "game/looks/frame/Look.h"

namespace lumenfold {

/// Violet. A charge field appears as the music gains, and then a wind that beats with it.
class PostStateLow_Level2 final : public Look {
public:
    explicit PostStateLow_Level2(LookStage& stage);

private:
    void UpdateStart() override;
    void UpdateBuild() override;
    void UpdateBonus() override { UpdateBuild(); }
};

}  // namespace lumenfold
