#include "library/extras/composition/EntityProp.h"

#include "host/render/Canvas.h"

namespace lumenfold::CVCommon {

void EntityProp::draw(host::Canvas& canvas) const {
    // Textures have straight alpha, so blending would apply the opacity a second time.
    if (color().a > 0.0) {
        canvas.setTint(color().scaled(1.0 / color().a));
        Prop::draw(canvas);
    }
}

}  // namespace lumenfold::CVCommon
