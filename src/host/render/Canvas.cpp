/*
 * Collects what decks draw into the draw list, in world space and with the tint applied. Lines,
 * dots and frames go through a `Stroker` and take the model and tint at once. Triangles are handed
 * out as open room that the deck fills in model space; `closeGeometry` finishes it before the next
 * drawing, before a change of model or tint, and at the end of the prop. At most one room is open,
 * and it must be the last thing in the list, because dropping geometry cuts from the end.
 */
#include "host/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/Math.h"
#include "host/render/Prop.h"
#include "host/render/draw/DrawList.h"
#include "host/render/draw/Quads.h"
#include "host/render/draw/Stroker.h"

namespace lumenfold::host {
namespace {

constexpr int kQuadVertices = 4;
constexpr int kQuadIndices = kQuadIndexCount;

void moveToWorld(std::span<Vertex> vertices, const Matrix& model) {
    for (Vertex& vertex : vertices) {
        const Vec3 position = model.transformPoint(vertex.position());
        vertex.x = static_cast<float>(position.x);
        vertex.y = static_cast<float>(position.y);
        vertex.z = static_cast<float>(position.z);
    }
}

void tint(std::span<Vertex> vertices, PackedColor by) {
    const auto multiply = [](unsigned a, unsigned b) {
        // Adding 127 rounds to the nearest: 100 times 129 gives 13027 / 255 = 51, where plain
        // division would give 50. A factor of 255 changes nothing.
        return static_cast<std::uint8_t>((a * b + 127) / 255);
    };
    for (Vertex& vertex : vertices) {
        const PackedColor color = vertex.color;
        vertex.color = {multiply(color.r, by.r), multiply(color.g, by.g), multiply(color.b, by.b),
                        multiply(color.a, by.a)};
    }
}

/// Whether drawing these vertices can change a pixel. Software renderers pay dearly for those that
/// don't, such as a screen-sized overlay that has faded out.
bool canShow(const DrawCall& call, std::span<const Vertex> vertices) {
    if (call.texture && !call.texture->hasPicture()) {
        return false;
    }
    // A material or the texture-only shader is taken not to rely on vertex alpha, so such geometry
    // is kept even when its vertices are transparent.
    const bool usesAlpha = !call.material && call.builtinShader != BuiltinShader::Deck2DTexOnly;
    return !usesAlpha || !call.blendMode.hidesTransparent() ||
           std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.color.a > 0; });
}

}  // namespace

void Canvas::drawLine(Vec3 from, Vec3 to) {
    const Color color = mPenColor * mTint;
    stroker(mPenWidth).line({mModel.transformPoint(from), color},
                            {mModel.transformPoint(to), color});
}

void Canvas::drawSegment(const Vertex& from, const Vertex& to, double width) {
    const auto inWorld = [this](const Vertex& end) {
        return Stroker::Point{mModel.transformPoint(end.position()), end.color.unpacked() * mTint};
    };
    stroker(width).line(inWorld(from), inWorld(to));
}

void Canvas::drawPoint(Vec3 point) {
    stroker(mPenWidth).dot({mModel.transformPoint(point), mPenColor * mTint});
}

void Canvas::drawRect(const Rect& rect) {
    stroker(mPenWidth).frame(rect, mModel, mPenColor * mTint);
}

void Canvas::fillRect(const Rect& rect) {
    fillFan(cornersOf(rect));
}

void Canvas::fillFan(std::span<const Vec2> points) {
    if (points.size() < 3) {
        return;
    }
    const Triangles room = addOpen({.blendMode = blendMode()}, static_cast<int>(points.size()),
                                   static_cast<int>(fanIndexCount(points.size())));
    // The tint is left out, since `closeGeometry` multiplies it in later; the strokes above apply
    // it themselves because they bypass that step.
    const PackedColor color = PackedColor::of(mPenColor);
    for (std::size_t i = 0; i < points.size(); ++i) {
        room.vertices[i] = Vertex::at({points[i], 0.0}, {}, color);
    }
    joinFan(room.indices, room.firstIndex, points.size());
}

Canvas::Triangles Canvas::addTriangles(const Texture* texture, int vertexCount, int indexCount) {
    if (texture == nullptr && mMaterial) {
        texture = mMaterial->texture.get();
    }
    if (texture != nullptr && texture->isPlainWhite() && mList.hasPlainShaders && !mMaterial) {
        // Without it the geometry is cheaper to fill, and shares calls with lines and fans.
        texture = nullptr;
    }
    const BuiltinShader usual = texture != nullptr ? BuiltinShader::Deck2D : BuiltinShader::Line;
    return addOpen({.texture = texture,
                    .material = mMaterial.get(),
                    .builtinShader = mBuiltinShader.value_or(usual),
                    .blendMode = blendMode()},
                   vertexCount, indexCount);
}

std::span<Vertex> Canvas::addQuads(const Texture* texture, int quadCount) {
    const Triangles room =
        addTriangles(texture, quadCount * kQuadVertices, quadCount * kQuadIndices);
    std::span<std::uint32_t> indices = room.indices;
    // Each pass joins one quad and keeps the indices still unwritten: with a `firstIndex` of 100,
    // the quads start at 100, 104, 108.
    for (std::uint32_t first = room.firstIndex; !indices.empty(); first += kQuadVertices) {
        indices = joinQuad(indices, first, first + 1, first + 2, first + 3);
    }
    return room.vertices;
}

void Canvas::discardQuads(int quadCount) {
    if (quadCount == 0) {
        return;
    }
    if (quadCount < 0 || quadCount > std::ssize(mOpen.vertices) / kQuadVertices ||
        quadCount > std::ssize(mOpen.indices) / kQuadIndices) {
        throw std::logic_error("More quads are discarded than were added");
    }
    const auto vertexCount = static_cast<std::size_t>(quadCount) * kQuadVertices;
    const auto indexCount = static_cast<std::size_t>(quadCount) * kQuadIndices;
    // The open room shrinks along with the list, so `closeGeometry` won't touch what is gone.
    // After 10 quads, discarding 3 leaves the first 28 of 40 vertices.
    mOpen.vertices = mOpen.vertices.first(mOpen.vertices.size() - vertexCount);
    mOpen.indices = mOpen.indices.first(mOpen.indices.size() - indexCount);
    mList.dropLast(vertexCount, indexCount);
}

void Canvas::setModel(const Matrix& localToWorld) {
    // Vertices already handed out were written for the old matrix, so they are moved by it before
    // it is replaced.
    closeGeometry();
    mModel = localToWorld;
}

void Canvas::setTint(Color tint) {
    closeGeometry();
    mTint = tint;
}

void Canvas::setMaterial(const Material* material) {
    // Open geometry needs no closing here, since its draw state took the material when the room
    // was added. The material must be owned by a `shared_ptr`.
    mMaterial = material != nullptr ? material->shared_from_this() : nullptr;
}

// Divides the world length of a one-pixel step by the mean length of the model's x and y axes: a
// step of 0.5 under axes of 2 and 3 gives 0.2. A model scaled to nothing gets the world length,
// which avoids dividing by zero.
double Canvas::pixelSize(Vec3 modelPoint) const {
    const double inWorld =
        Math::length3d(mPixels.step(mModel.transformPoint(modelPoint), {1.0, 0.0}));
    const double scale = (Math::length3d(mModel.xAxis()) + Math::length3d(mModel.yAxis())) * 0.5;
    return scale > 0.0 ? inWorld / scale : inWorld;
}

void Canvas::beginLayer(const Camera* camera, const PixelSpace& pixels) {
    mCamera = camera;
    mPixels = pixels;
    // A deck that threw may have left room open in a frame that is gone.
    mOpen = {};
}

void Canvas::drawProp(const Prop& prop) {
    // Everything is copied or shared before the deck runs, so that the canvas needs nothing of the
    // prop afterwards.
    mModel = prop.localToWorld();
    mTint = prop.color();
    mBlendMode = prop.blendMode();
    mMaterial = prop.material();
    mBuiltinShader.reset();
    // The prop may be gone after this.
    prop.draw(*this);
    closeGeometry();
    mMaterial.reset();
}

BlendMode Canvas::blendMode() const {
    return mMaterial ? mMaterial->blendMode.value_or(mBlendMode) : mBlendMode;
}

Stroker Canvas::stroker(double width) {
    closeGeometry();
    return {mList, mPixels, blendMode(), width};
}

Canvas::Triangles Canvas::addOpen(const DrawState& state, int vertexCount, int indexCount) {
    if (vertexCount < 0 || indexCount < 0) {
        throw std::logic_error("Geometry cannot have a negative size");
    }
    closeGeometry();
    if (vertexCount > 0 || indexCount > 0) {
        mOpen = mList.add(state, static_cast<std::size_t>(vertexCount),
                          static_cast<std::size_t>(indexCount));
    }
    return mOpen;
}

void Canvas::closeGeometry() {
    // Taking the room out first makes a second call do nothing, so no vertex is tinted or moved
    // twice.
    const Triangles open = std::exchange(mOpen, {});
    if (open.vertices.empty() && open.indices.empty()) {
        return;
    }
    // The tint comes before the visibility test, so that the geometry of a prop faded to alpha 0
    // can be dropped rather than drawn.
    if (mTint != kWhite) {
        tint(open.vertices, PackedColor::of(mTint));
    }
    if (open.indices.empty() || !canShow(mList.calls.back(), open.vertices)) {
        mList.dropLast(open.vertices.size(), open.indices.size());
    } else if (mModel != Matrix{}) {
        moveToWorld(open.vertices, mModel);
    }
}

}  // namespace lumenfold::host
