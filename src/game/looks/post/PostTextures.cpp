/*
 * Fills the handles that filters read through one run of asynchronous loads, with the noise
 * texture alone set to wrap.
 */
#include "game/looks/post/PostTextures.h"

#include "library/assets/Graphics.h"

namespace lumenfold {

// rBlackTexture isn't set here, so it keeps whatever handle it had.
void PostTextures::Preload(CVCommon::Graphics& graphics) {
    const auto load = [&graphics](std::string_view path) {
        return graphics.loadTexture(path, /*async=*/true);
    };
    rGradientTexture = load("Effects/Textures/Gradient");
    rGradientTextureB = load("Effects/Textures/GradientB");
    rGradientTextureC = load("Effects/Textures/GradientC");
    rGradientTextureD = load("Effects/Textures/GradientD");
    rGradientTextureE = load("Effects/Textures/GradientE");
    rGradientTextureF = load("Effects/Textures/GradientF");
    rBackdropA = load("Effects/Textures/Backdrops/BackdropA");
    rFlowTexture = load("Effects/Textures/Flow");
    rNoiseTexture = load("Effects/Textures/Backdrops/Noise");
    // A load may return null, so the handle is tested before use.
    if (rNoiseTexture) {
        rNoiseTexture->setWrap(true);
    }
}

}  // namespace lumenfold
