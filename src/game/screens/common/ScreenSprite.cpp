/*
 * Loads the shared atlas and turns its frames into props that stay hidden until their owner shows
 * them.
 */
#include "game/screens/common/ScreenSprite.h"

#include "host/render/Layer.h"
#include "library/assets/Graphics.h"

namespace lumenfold {

MiscSheet LoadMiscSheet(CVCommon::Graphics& graphics) {
    return graphics.loadSpriteSheet("Images/misc", /*async=*/true);
}

void CreateSprite(host::Prop& prop, const MiscSheet& sheet, std::string_view frame,
                  host::Layer& layer) {
    CVCommon::showFrame(prop, sheet.get(), frame);
    // Hiding comes before the insertion, so the picture never stands in the layer visible but not
    // yet placed.
    prop.setVisible(false);
    layer.insertProp(prop);
}

Vec2 FrameSize(const MiscSheet& sheet, std::string_view frame) {
    return CVCommon::getFullSpriteDims(sheet.get(), frame).value_or(Vec2{});
}

}  // namespace lumenfold
