#pragma once

#include "game/looks/frame/Look.h"

namespace lumenfold {

/// Dark blue and purple on yellow, with the spectrum round the ring. The seventh level wears it.
class PostStateLow_Level4 final : public Look {
public:
    explicit PostStateLow_Level4(LookStage& stage);

private:
    void UpdateStart() override;
    void UpdateBuild() override;
    void UpdateBonus() override;

    void BlowWind(double pointWidth, const WindDirection& direction);
    void MoveAudioRing(double offset, double scale) const;
};

}  // namespace lumenfold
