#pragma once

#include "game/screens/common/BarPair.h"

namespace lumenfold {

struct Constants;

/// Bars that would cover the screen above and below the drawing area. They follow every resize but
/// are not put in their layer: the scene is meant to run on past the drawing area.
class Letterbox {
public:
    Letterbox(const Constants& constants, CVCommon::Graphics& graphics, host::Layer& layer);

    /// Takes the screen's size in pixels.
    void OnScreenResize(double width, double height);

    /// The layer that the bars are laid out for.
    host::Layer& Layer() const { return mLayer; }
    const BarPair& Bars() const { return mBoxes; }

private:
    const Constants& mConstants;
    host::Layer& mLayer;
    BarPair mBoxes;
};

}  // namespace lumenfold
