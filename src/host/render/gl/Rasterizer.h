#pragma once

#include <memory>
#include <vector>

#include "base/Log.h"
#include "host/render/draw/DrawList.h"
#include "host/render/gl/GlObject.h"
#include "host/render/gl/ShaderStore.h"
#include "host/render/gl/TextureStore.h"

namespace lumenfold::host {

/// Hands draw lists to OpenGL. The context in which it was made must be current in all its
/// operations and when it is destroyed.
class Rasterizer {
public:
    enum class Targets { All, ScreenOnly };

    /// `replacements` are the application's shaders for the built-in kinds; they may change.
    Rasterizer(const BuiltinShaders& replacements, TextureStore::Originals originals, Log& log);

    /// Uploads the texture now.
    void prepare(const Texture& texture);

    void draw(const DrawList& list, Targets targets);

    /// What has been drawn to the screen and not yet presented.
    static Image readScreen(PixelSize size);

private:
    /// What this frame has done to the screen (null) or to a frame buffer.
    struct TargetUse {
        const FrameBuffer* buffer = nullptr;
        bool isDepthCleared = false;
    };

    /// A pass as OpenGL is to see it.
    struct ActivePass {
        TargetUse& target;
        Vec2 targetSize;
        Matrix worldToClip;
    };

    void upload(const DrawList& list);
    void prepareSources(const DrawList& list, Targets targets);
    /// Binds the target, and clears it if it has a clear colour and this is its first use.
    TargetUse& useTarget(const FrameBuffer* buffer, std::optional<Color> clear);
    ActivePass beginPass(const DrawPass& pass, const DrawList::Screen& screen);
    void drawCall(const DrawCall& call, const ActivePass& pass, const DrawList& list);
    const Program* programOf(const DrawCall& call, const Material& material);

    const BuiltinShaders& mReplacements;
    BuiltinShaders mHostShaders;
    // What a call is drawn with that has none.
    Material mPlainMaterial;
    std::shared_ptr<Texture> mWhite;

    TextureStore mTextures;
    ShaderStore mShaders;
    GlObject mVertexArray = GlObject::vertexArray();
    GlObject mVertices = GlObject::buffer();
    GlObject mIndices = GlObject::buffer();
    std::vector<TargetUse> mTargets;
};

}  // namespace lumenfold::host
