#pragma once

#include <cstdint>
#include <span>

#include "base/Color.h"
#include "base/Rect.h"
#include "host/render/Matrix.h"
#include "host/render/RenderState.h"
#include "host/render/Shader.h"
#include "host/render/Vertex.h"

namespace lumenfold::host {

class Camera;
class Material;
class Texture;

/// What a deck draws on. When a deck is called, the canvas stands in the model space of its prop,
/// with the prop's colour, blend mode and material. It only fills the frame's draw list, where
/// neighbouring draws of the same state become one call.
class Canvas {
public:
    /// Room in the draw list, to be filled before the next call on the canvas.
    struct Triangles {
        std::span<Vertex> vertices;
        /// Three for each triangle; `firstIndex` stands for the first of `vertices`.
        std::span<std::uint32_t> indices;
        std::uint32_t firstIndex = 0;
    };

    // Immediate drawing, without a texture. The pen stays as it is set, from deck to deck.

    void setPenColor(Color color);
    /// In pixels of the target, at any depth.
    void setPenWidth(double width);
    /// Lines and points have feathered edges.
    void drawLine(Vec3 from, Vec3 to);
    void drawLine(Vec2 from, Vec2 to) { drawLine(Vec3(from, 0.0), Vec3(to, 0.0)); }
    /// A dot as wide as the pen.
    void drawPoint(Vec3 point);
    void drawRect(const Rect& rect);
    void fillRect(const Rect& rect);
    void fillFan(std::span<const Vec2> points);

    // Geometry. Positions are in model space, and colours are multiplied by the prop's. Without a
    // texture the material's is used, and without that the plain colour.

    Triangles addTriangles(const Texture* texture, int vertexCount, int indexCount);
    /// Four vertices for each quad, in the order of its outline.
    std::span<Vertex> addQuads(const Texture* texture, int quadCount);
    /// Gives back the last quads of the latest `addQuads`, when fewer were needed.
    void discardQuads(int quadCount);

    // These hold for the rest of the prop being drawn.

    /// Replaces the model space; the identity means world space, whose vertices cost least.
    void setModel(const Matrix& localToWorld);
    const Matrix& model() const;
    void setBlendMode(BlendMode mode);
    /// It must stay unchanged for the rest of the frame.
    void setMaterial(const Material* material);
    /// The shader for geometry whose material has none. Unless set, `Deck2D` with a texture and
    /// `Line` without.
    void setBuiltinShader(BuiltinShader shader);

    /// The camera of the layer being drawn, if it has one.
    const Camera* camera() const;
    /// From world space to the view, whose axes run from -1 to 1.
    const Matrix& worldToView() const;
    /// The model units that one pixel spans at a point of the model: the width of a feather.
    double pixelSize(Vec3 modelPoint) const;
};

}  // namespace lumenfold::host
