#pragma once

#include "game/looks/frame/Look.h"

namespace lumenfold {

/// An orange ring over a purple grid whose points swell with the music.
class PostStateLow_Level1 final : public Look {
public:
    explicit PostStateLow_Level1(LookStage& stage);

private:
    void Reset() override { audioSmoothed = 0.0; }
    void UpdateStart() override;

    double audioSmoothed = 0.0;
};

}  // namespace lumenfold
