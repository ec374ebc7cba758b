// The renderer's set-up and its draw callbacks.

#include "game/scene/Renderer.h"

#include <array>
#include <string_view>

#include "base/Log.h"
#include "game/Constants.h"
#include "game/scene/effects/ParticleDebugViews.h"
#include "game/scene/effects/ParticleSystemManager.h"
#include "host/core/FrameLoop.h"
#include "host/render/Canvas.h"
#include "host/render/Device.h"
#include "library/assets/Graphics.h"
#include "native/particles/CVEffects.h"

namespace lumenfold {
namespace {

using SortMode = host::Layer::SortMode;

/// Horizontal, in degrees.
constexpr double kFieldOfView = 90.0;

// Pairs one of the host's built-in shader kinds with the file that `Init` loads in its place.
struct ShaderReplacement {
    host::BuiltinShader kind;
    std::string_view path;
};

// The size is written out, so an added pair needs a larger number. A number larger than the list
// would compile, and leave value-initialised pairs that `Init` would install as well.
constexpr std::array<ShaderReplacement, 7> kShaderReplacements{{
    {host::BuiltinShader::Deck2D, "Shaders/builtinDeck2D.shd"},
    {host::BuiltinShader::Deck2DTexOnly, "Shaders/builtinDeck2DTexOnly.shd"},
    {host::BuiltinShader::Font, "Shaders/builtinFont.shd"},
    {host::BuiltinShader::Line, "Shaders/builtinLine.shd"},
    {host::BuiltinShader::MeshDeck, "Shaders/builtinMeshDeck.shd"},
    {host::BuiltinShader::Mesh, "Shaders/builtinMesh.shd"},
    {host::BuiltinShader::SkinnedMesh, "Shaders/builtinSkinnedMesh.shd"},
}};

/// Above the letterbox bars.
constexpr double kDebugViewPriority = 1000.0;

/// The model space in which a canvas draws in window coordinates, wherever its camera stands.
host::Matrix windowSpace(const host::Camera* camera, Vec2 screen) {
    // The distance at which the screen's width just fills the view, negative because it lies in
    // front of the camera. With a 90 degree view and a width of 1280 it is 640, so one unit covers
    // one pixel.
    const double depth = camera != nullptr ? -camera->focalLength(screen.x) : 0.0;
    // Puts the origin in the upper left corner and turns y downward. On a 1280 by 720 screen (0,
    // 0) lands at (-640, 360) and (1280, 720) at (640, -360).
    const auto facing =
        host::Matrix::compose({-0.5 * screen.x, 0.5 * screen.y, depth}, {}, {1.0, -1.0, 1.0});
    // Going through the camera's own transform cancels its view, so the drawing stays put when the
    // camera moves. A canvas without a camera needs only the shift and the flip.
    return camera != nullptr ? camera->localToWorld() * facing : facing;
}

}  // namespace

// Must run before `Init`, which reads the viewports that are set here. The window's resize
// callback captures `this`, so the renderer has to stay in place while the window can still call
// it.
void Renderer::PreInit() {
    Constants& constants = mUses.constants;
    // At this point the drawing area holds the size to ask for. `ScaleScreen` later overwrites it
    // with the safe share of the real screen.
    mTrueScreenWidth = constants.ValidDrawWidth;
    mTrueScreenHeight = constants.ValidDrawHeight;
    const auto viewports = mUses.graphics.createWindow(
        "lumenfold", static_cast<int>(mTrueScreenWidth), static_cast<int>(mTrueScreenHeight),
        [this](int width, int height) { OnScreenResize(width, height); });
    mGameViewport = &viewports.game;
    mUIViewport = &viewports.ui;
    // Read back from the viewport and not copied from the request, so these hold the size that the
    // window reports.
    constants.NativeScreenWidth = mGameViewport->size.x;
    constants.NativeScreenHeight = mGameViewport->size.y;
}

// The camera and buffers come first because the layers take them, and the layers come before the
// hooks that are inserted into them. `onResize` is only stored: the scaling at the end does not
// call it.
void Renderer::Init(ResizeCallback onResize) {
    mUses.log.write("Renderer:Init()");
    onResizeCallback = std::move(onResize);
    for (const auto& [kind, path] : kShaderReplacements) {
        mUses.device.setBuiltinShader(kind, mUses.graphics.loadShader(path));
    }
    CreateCamera();
    // From here on `OnScreenResize` acts on a resize, since it takes a null game buffer to mean
    // that nothing is set up.
    CreateBuffers();

    CreateSceneLayer(mBackgroundLayer, mBackgroundBuffer, SortMode::PriorityAscending);
    mBackgroundColorQuad.Init(*this, mUses.graphics.loadTexture("White", true));
    // Gives the quad its size and colour now, ahead of the first call from the background hook.
    DrawBackground();
    CreateSceneLayer(mGameLayer, mGameBuffer, SortMode::ZAscending);
    CreateSceneLayer(mUILayer, mUIBuffer, SortMode::ZAscending);

    mGameDeck.Install(mGameLayer, [this](host::Canvas& canvas) { Draw(canvas); });
    mBackgroundDeck.Install(mBackgroundLayer, [this](host::Canvas&) { DrawBackground(); });
    // It only prepares the quad; coming first, it gives the frame the colour of its own pass.
    mBackgroundDeck.prop.setPriority(Backdrop::kPriority - 1.0);
    mScoreDeck.Install(mUILayer, [this](host::Canvas& canvas) { DrawScore(canvas); });
    CreateOverlayLayers();

    mUses.device.initDeviceForZel();
    mUses.frameLoop.setStep(mUses.constants.InvFramerate);
    mUses.effectsRuntime.setCamera(&mGameCamera);
    mUses.device.setClearColor(kBlack);
    // Needs the buffers, which it resizes without a null check. It also works out the drawing
    // area: a width of 1280 gives 1152.
    ScaleScreen(mGameViewport->size.x, mGameViewport->size.y);
    mUses.log.write("Renderer:Init() complete");
}

// The prop is given the address of the `deck` beside it, so a hook must not be copied or moved
// once it is installed.
void Renderer::DrawHook::Install(host::Layer& layer, std::function<void(host::Canvas&)> callback) {
    deck.rect = {0.0, 0.0, 1.0, 1.0};
    deck.callback = std::move(callback);
    prop.setDeck(&deck);
    prop.setBlendMode(host::kBlendAlpha);
    layer.insertProp(prop);
}

// The negative y scale makes world y grow downward. The field of view has to be set before the
// camera is placed, because its distance is the focal length that follows from that angle.
void Renderer::CreateCamera() {
    mGameCamera.fieldOfView = kFieldOfView;
    mGameCamera.farPlane = mFarPlane;
    mGameCamera.setScale(1.0, -1.0);
    PlaceCamera(mGameViewport->size.x);
}

// The buffers are made even without post effects, when no layer draws into them, because
// `ScaleScreen` resizes all three regardless. The background clears to opaque black, the other two
// to transparent, so their undrawn parts hide nothing.
void Renderer::CreateBuffers() {
    const auto create = [size = mGameViewport->size](Color clearColor) {
        auto buffer =
            std::make_shared<host::FrameBuffer>(static_cast<int>(size.x), static_cast<int>(size.y));
        buffer->setClearColor(clearColor);
        return buffer;
    };
    mGameBuffer = create(kTransparent);
    mBackgroundBuffer = create(kBlack);
    mUIBuffer = create(kTransparent);
}

// Without post effects the layer gets no frame buffer. The calls in `Init` set the order of the
// passes: background, game, then UI.
void Renderer::CreateSceneLayer(host::Layer& layer,
                                const std::shared_ptr<host::FrameBuffer>& buffer,
                                SortMode sortMode) {
    layer.viewport = mUIViewport;
    layer.camera = &mGameCamera;
    layer.sortMode = sortMode;
    if (mUses.constants.UsePostEffects) {
        layer.frameBuffer = buffer;
    }
    mUses.device.pushRenderPass(layer);
}

// With post effects the two layers are only created here, and neither is pushed as a pass nor
// given a camera. Otherwise a single letterbox layer is pushed after the scene layers.
// `mLetterboxLayer` points into whichever optional was filled, so emplacing that one again would
// leave the pointer and the inserted hook behind.
void Renderer::CreateOverlayLayers() {
    if (mUses.constants.UsePostEffects) {
        mPostLayer.emplace("Renderer.mPostLayer").viewport = mGameViewport;
        mLetterboxLayer = &mPostOverlayLayer.emplace("Renderer.mPostOverlayLayer");
    } else {
        mLetterboxLayer = &mPlainLetterboxLayer.emplace("Renderer.mLetterboxLayer");
        mLetterboxLayer->camera = &mGameCamera;
        mUses.device.pushRenderPass(*mLetterboxLayer);
    }
    mLetterboxLayer->viewport = mGameViewport;
    mParticleDebugDeck.Install(*mLetterboxLayer,
                               [this](host::Canvas& canvas) { DrawParticleDebugViews(canvas); });
    mParticleDebugDeck.prop.setPriority(kDebugViewPriority);
}

// The particle manager is updated from here, so its effects are reaped as the game layer is drawn,
// even if no callback is set. The debug callback comes last and sees what is left.
void Renderer::Draw(host::Canvas& canvas) const {
    if (mDrawCallbacks.game) {
        mDrawCallbacks.game(canvas);
    }
    mUses.particleSystemManager.update();
    if (mDrawCallbacks.debug) {
        mDrawCallbacks.debug(canvas);
    }
}

// Uses the native size and not the drawing area, so the colour also fills the safe margin. As the
// hook calls this on each draw, a new `BGColor` needs no further notice.
void Renderer::DrawBackground() {
    const Constants& constants = mUses.constants;
    mBackgroundColorQuad.Update({constants.NativeScreenWidth, constants.NativeScreenHeight},
                                constants.BGColor);
}

void Renderer::DrawScore(host::Canvas& canvas) const {
    const auto state = mUses.constants.GameState;
    if (mDrawCallbacks.score && (state == GameStateInGame || state == GameStateComplete)) {
        mDrawCallbacks.score(canvas);
    }
}

// The markers and the list are switched independently and share the window-space model set first.
// That model also works on the post overlay, whose canvas may have no camera.
void Renderer::DrawParticleDebugViews(host::Canvas& canvas) {
    const ParticleSystemManager& manager = mUses.particleSystemManager;
    canvas.setModel(windowSpace(canvas.camera(), GetScreenSize()));
    if (manager.isDebugDrawEnabled()) {
        drawEffectMarkers(canvas, manager.activeEffects());
    }
    if (manager.isDebugListEnabled()) {
        if (!mDebugFont) {
            mDebugFont = mUses.graphics.loadFont("Fonts/DebugUI.font");
        }
        drawEffectList(canvas, manager.activeEffects(), mDebugFont);
    }
}

}  // namespace lumenfold
