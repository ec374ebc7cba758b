#include "game/scene/Backdrop.h"

#include "game/scene/Stage.h"

namespace lumenfold {
namespace {

/// In screen widths. At a half the quad would just fill the camera's view; a little nearer, it has
/// a margin.
constexpr double kDistance = 0.45;

}  // namespace

void Backdrop::Init(Stage& stage, std::shared_ptr<host::Texture> white) {
    mDeck.texture = std::move(white);
    mDeck.rect = {-0.6, -0.5, 0.6, 0.5};
    mProp.setDeck(&mDeck);
    mProp.setParent(&stage.mGameCamera);
    mProp.setPriority(kPriority);
    // It is opaque, and not blending a whole screen saves much under software rendering.
    mProp.setBlendMode({host::BlendFactor::One, host::BlendFactor::Zero});
    stage.mBackgroundLayer.insertProp(mProp);
}

void Backdrop::Update(Vec2 screenSize, Color color) {
    mProp.setLocation(0.0, 0.0, -kDistance * screenSize.x);
    mProp.setScale(screenSize.x, screenSize.y);
    mProp.setColor(color.withAlpha(1.0));
    // The screen and the background's buffer are cleared to black, which is what most looks want.
    mProp.setVisible(mProp.color() != kBlack);
}

}  // namespace lumenfold
