#pragma once

#include <memory>
#include <optional>
#include <span>

#include "base/Color.h"
#include "base/Rect.h"
#include "base/Watch.h"
#include "host/render/Camera.h"
#include "host/render/Matrix.h"
#include "host/render/RenderState.h"
#include "host/render/Shader.h"
#include "host/render/Vertex.h"
#include "host/render/draw/PixelSpace.h"

namespace lumenfold::host {

class DrawList;
class Material;
class Prop;
class Stroker;
class Texture;
struct DrawState;

/// What a deck draws on. When a deck is called, the canvas stands in the model space of its prop,
/// with the prop's colour, blend mode and material. It only fills the frame's draw list, where
/// neighbouring draws of the same state become one call.
class Canvas {
public:
    /// Room in the draw list, to be filled before the next call on the canvas.
    using Triangles = host::Triangles;

    explicit Canvas(DrawList& list) : mList(list) {}

    // Immediate drawing, without a texture. The pen stays as it is set, from deck to deck.

    void setPenColor(Color color) { mPenColor = color; }
    /// In pixels of the target, at any depth.
    void setPenWidth(double width) { mPenWidth = width; }
    /// Lines and points have feathered edges.
    void drawLine(Vec3 from, Vec3 to);
    void drawLine(Vec2 from, Vec2 to) { drawLine(Vec3(from, 0.0), Vec3(to, 0.0)); }
    /// A line in the colours of its ends and of a width of its own, which leaves the pen alone.
    void drawSegment(const Vertex& from, const Vertex& to, double width);
    /// A dot as wide as the pen.
    void drawPoint(Vec3 point);
    void drawRect(const Rect& rect);
    void fillRect(const Rect& rect);
    void fillFan(std::span<const Vec2> points);

    // Geometry. Positions are in model space, and colours are multiplied by the prop's. Without a
    // texture the material's is used, and without that the plain colour. The room comes unwritten:
    // every vertex and index of it is to be written, or given back.

    Triangles addTriangles(const Texture* texture, int vertexCount, int indexCount);
    /// Four vertices for each quad, in the order of its outline.
    std::span<Vertex> addQuads(const Texture* texture, int quadCount);
    /// Gives back the last quads of the latest `addQuads`, when fewer were needed.
    void discardQuads(int quadCount);

    // These hold for the rest of the prop being drawn.

    /// Replaces the model space; the identity means world space, whose vertices cost least.
    void setModel(const Matrix& localToWorld);
    const Matrix& model() const { return mModel; }
    /// Replaces the prop's colour.
    void setTint(Color tint);
    /// Holds unless the material has a blend mode.
    void setBlendMode(BlendMode mode) { mBlendMode = mode; }
    /// It must stay unchanged for the rest of the frame.
    void setMaterial(const Material* material);
    /// The shader for geometry whose material has none. Unless set, `Deck2D` with a texture and
    /// `Line` without.
    void setBuiltinShader(BuiltinShader shader) { mBuiltinShader = shader; }

    /// The camera of the layer being drawn, if it has one.
    const Camera* camera() const { return mCamera.get(); }
    /// From world space to the view, whose axes run from -1 to 1.
    const Matrix& worldToView() const { return mPixels.worldToView(); }
    /// The model units that one pixel spans at a point of the model: the width of a feather.
    double pixelSize(Vec3 modelPoint) const;

private:
    friend class FrameBuilder;

    void beginLayer(const Camera* camera, const PixelSpace& pixels);
    void drawProp(const Prop& prop);

    BlendMode blendMode() const;
    Stroker stroker(double width);
    Triangles addOpen(const DrawState& state, int vertexCount, int indexCount);
    /// Moves the open geometry into world space and tints it, or drops it if it would not show.
    void closeGeometry();

    DrawList& mList;
    Color mPenColor = kWhite;
    double mPenWidth = 1.0;

    Watch<const Camera> mCamera;
    PixelSpace mPixels;

    Matrix mModel;
    Color mTint = kWhite;
    BlendMode mBlendMode;
    std::shared_ptr<const Material> mMaterial;
    std::optional<BuiltinShader> mBuiltinShader;

    /// The room handed out last, which the deck may still be filling.
    Triangles mOpen;
};

}  // namespace lumenfold::host
