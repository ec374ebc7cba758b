#include "game/screens/splash/Letterbox.h"

#include "game/Constants.h"

namespace lumenfold {

Letterbox::Letterbox(const Constants& constants, CVCommon::Graphics& graphics, host::Layer& layer)
    : mConstants(constants), mLayer(layer) {
    mBoxes.Init(graphics, "Letterbox");
}

void Letterbox::OnScreenResize(double width, double height) {
    // Each bar is centred on its edge of the screen, so half of it fills the band.
    const double band = (height - mConstants.ValidDrawHeight) * 0.5;
    mBoxes.Place(-width * 0.5, height * 0.5);
    mBoxes.SetHalfSize({2.0 * width, band});
}

}  // namespace lumenfold
