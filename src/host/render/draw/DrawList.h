#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/render/Display.h"
#include "host/render/FrameBuffer.h"
#include "host/render/Material.h"
#include "host/render/Matrix.h"
#include "host/render/Vertex.h"

namespace lumenfold::host {

/// Where the calls of one or more neighbouring layers go.
struct DrawPass {
    /// Null for the screen.
    std::shared_ptr<const FrameBuffer> target;
    Vec2 viewportSize;
    Matrix worldToView;

    bool operator==(const DrawPass&) const = default;
};

/// All that must be equal for two draws to share a call.
struct DrawState {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    /// Serves unless the material has a shader.
    BuiltinShader builtinShader = BuiltinShader::Line;
    BlendMode blendMode;
};

/// A run of triangles in one state. It keeps alive what it is drawn with, since a frame may be
/// rasterised long after it was built.
struct DrawCall {
    /// Into the list's passes.
    std::size_t pass = 0;
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<const Material> material;
    BuiltinShader builtinShader = BuiltinShader::Line;
    BlendMode blendMode;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;

    bool hasOwnShader() const { return material && material->shader; }
};

/// Leaves what a vector grows by as it is, to be written by whoever asked for the room: zeroing a
/// frame's vertices first cost as much as writing them.
template <typename Element>
struct UnwrittenAllocator : std::allocator<Element> {
    static_assert(std::is_trivially_copyable_v<Element> &&
                  std::is_trivially_destructible_v<Element>);

    template <typename Other>
    struct rebind {
        using other = UnwrittenAllocator<Other>;
    };

    UnwrittenAllocator() = default;
    template <typename Other>
    explicit UnwrittenAllocator(const UnwrittenAllocator<Other>& /*other*/) {}

    template <typename Target>
    void construct(Target* /*target*/) noexcept {}
    template <typename Target, typename... Args>
    void construct(Target* target, Args&&... args) {
        std::construct_at(target, std::forward<Args>(args)...);
    }
};

/// One frame as plain data: triangles in world space, and the calls that draw them in order.
class DrawList {
public:
    struct Screen {
        PixelSize size;
        std::optional<Color> clearColor;
    };

    /// Empties the list and keeps its memory.
    void clear();

    /// What is added from here on goes into this pass.
    void beginPass(DrawPass pass);
    /// Appends room, as part of the last call if that has the same state.
    Triangles add(const DrawState& state, std::size_t vertexCount, std::size_t indexCount);
    /// Takes back the end of what was added last.
    void dropLast(std::size_t vertexCount, std::size_t indexCount);

    Screen screen;
    double elapsedTime = 0.0;
    /// Whether the built-in shaders are known to give texture times colour.
    bool hasPlainShaders = false;

    std::vector<DrawPass> passes;
    /// In the order of their passes.
    std::vector<DrawCall> calls;
    /// `add` leaves the room it makes unwritten.
    std::vector<Vertex, UnwrittenAllocator<Vertex>> vertices;
    std::vector<std::uint32_t, UnwrittenAllocator<std::uint32_t>> indices;
};

/// Writes the two triangles of a quad whose corners are given in the order of its outline, and
/// returns the room that is left.
inline std::span<std::uint32_t> joinQuad(std::span<std::uint32_t> room, std::uint32_t a,
                                         std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    room[0] = room[3] = a;
    room[1] = b;
    room[2] = room[4] = c;
    room[5] = d;
    return room.subspan(6);
}

/// Writes the triangles that fill a convex outline of `count` vertices, and returns what is left.
std::span<std::uint32_t> joinFan(std::span<std::uint32_t> room, std::uint32_t first,
                                 std::size_t count);

constexpr std::size_t kQuadIndexCount = 6;

constexpr std::size_t fanIndexCount(std::size_t vertexCount) {
    return 3 * (vertexCount - 2);
}

}  // namespace lumenfold::host
