#pragma once

#include <memory>
#include <string_view>

#include "host/render/Prop.h"

namespace lumenfold {

namespace CVCommon {
class Graphics;
class SpriteSheet;
}  // namespace CVCommon

/// The atlas of the screens' pictures; null when it cannot be loaded, and then they show nothing.
using MiscSheet = std::shared_ptr<const CVCommon::SpriteSheet>;

MiscSheet LoadMiscSheet(CVCommon::Graphics& graphics);

/// Makes the prop a hidden picture of the atlas in a layer. It is placed by the corner that lies
/// lower left on the screen.
void CreateSprite(host::Prop& prop, const MiscSheet& sheet, std::string_view frame,
                  host::Layer& layer);

/// Scales a picture so that it stands upright under the mirrored camera.
inline void SetUprightScale(host::Prop& prop, double scale) {
    prop.setScale(scale, -scale);
}

/// The untrimmed size of a frame; zero when it is missing.
Vec2 FrameSize(const MiscSheet& sheet, std::string_view frame);

}  // namespace lumenfold
