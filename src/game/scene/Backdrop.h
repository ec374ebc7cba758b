#pragma once

#include <memory>

#include "host/render/Prop.h"
#include "host/render/QuadDeck.h"

namespace lumenfold {

struct Stage;

/// The quad that paints the background colour. It hangs on the camera, so that no tilt or zoom
/// brings its edge into view.
class Backdrop {
public:
    /// Puts it behind everything else that the background layer shows.
    void Init(Stage& stage, std::shared_ptr<host::Texture> white);
    /// `screenSize` is in pixels.
    void Update(Vec2 screenSize, Color color);

    /// Its place in the layer's order.
    static constexpr double kPriority = -1000.0;

private:
    host::QuadDeck mDeck;
    host::Prop mProp;
};

}  // namespace lumenfold
