#pragma once

#include <memory>
#include <optional>

#include "host/render/Camera.h"
#include "host/render/FrameBuffer.h"
#include "host/render/Layer.h"
#include "host/render/Viewport.h"
#include "native/shapes/ShapeDeck.h"

namespace lumenfold {

/// What the game's modules put their props on: the camera, the layers and what those draw through.
/// The `Renderer` sets it up; no other module makes a layer for the scene.
///
/// The camera is mirrored, so world y grows downward on the screen, and sprites need a negative
/// y scale to stand upright. A larger z is nearer.
struct Stage {
    /// The window's viewports, absent before `Renderer::PreInit`. Both have one unit a pixel.
    host::Viewport* mGameViewport = nullptr;
    host::Viewport* mUIViewport = nullptr;
    /// A full screen drawn through one of these fills a buffer of the screen-buffer size, or of its
    /// half, quarter or eighth.
    host::Viewport mBufferViewport;
    host::Viewport mHalfSizeGameViewport;
    host::Viewport mQuarterSizeGameViewport;
    host::Viewport mEighthSizeGameViewport;

    host::Camera mGameCamera;
    /// From here a world unit at z = 0 shows as one pixel.
    double mGameCameraZDistance = 0.0;
    static constexpr double mFarPlane = 100000.0;

    /// The scene's layers in the order of their passes. The background is drawn in the order of
    /// insertion, the other two in ascending z.
    host::Layer mBackgroundLayer{"Renderer.mBackgroundLayer"};
    host::Layer mGameLayer{"Renderer.mGameLayer"};
    host::Layer mUILayer{"Renderer.mUILayer"};
    /// What those three draw into while full-screen effects are on; they have the screen's size.
    std::shared_ptr<host::FrameBuffer> mBackgroundBuffer;
    std::shared_ptr<host::FrameBuffer> mGameBuffer;
    std::shared_ptr<host::FrameBuffer> mUIBuffer;

    /// Only with `UsePostEffects`. They have no camera, and post-processing pushes their passes.
    std::optional<host::Layer> mPostLayer;
    std::optional<host::Layer> mPostOverlayLayer;
    /// The overlay, or without post effects a last pass of its own.
    host::Layer* mLetterboxLayer = nullptr;

    /// The deck of every shape prop.
    native::ShapeDeck mShapeDeck;

    /// In pixels.
    double mTrueScreenWidth = 1.0;
    double mTrueScreenHeight = 1.0;
};

}  // namespace lumenfold
