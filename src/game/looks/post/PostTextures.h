#pragma once

#include <memory>

namespace lumenfold {

namespace host {
class Texture;
}
namespace CVCommon {
class Graphics;
}

/// The textures that filters take as further inputs. All but the black one are null until they
/// have been preloaded.
struct PostTextures {
    using Handle = std::shared_ptr<host::Texture>;

    /// Starts the loads in the background, and doesn't wait for them.
    void Preload(CVCommon::Graphics& graphics);

    Handle rBlackTexture;
    Handle rGradientTexture;
    Handle rGradientTextureB;
    Handle rGradientTextureC;
    Handle rGradientTextureD;
    Handle rGradientTextureE;
    Handle rGradientTextureF;
    Handle rBackdropA;
    Handle rFlowTexture;
    Handle rNoiseTexture;
};

}  // namespace lumenfold
