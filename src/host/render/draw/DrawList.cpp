/*
 * Builds the frame by appending: `beginPass` sets where draws go, and `add` makes room at the end,
 * which the caller then fills. Neighbouring draws in one state share a call, whose indices are
 * therefore one unbroken run. A pass must have begun before the first `add`, since the pass index
 * is the count of passes less one.
 */
#include "host/render/draw/DrawList.h"

namespace lumenfold::host {
namespace {

bool drawAlike(const Material* a, const Material* b) {
    // Distinct materials with equal contents may share a call.
    return a == b || (a != nullptr && b != nullptr && *a == *b);
}

bool hasState(const DrawCall& call, const DrawState& state) {
    // The built-in shader is ignored where the material's own replaces it.
    return call.texture.get() == state.texture && call.blendMode == state.blendMode &&
           (call.builtinShader == state.builtinShader || call.hasOwnShader()) &&
           drawAlike(call.material.get(), state.material);
}

}  // namespace

void DrawList::clear() {
    passes.clear();
    calls.clear();
    vertices.clear();
    indices.clear();
}

void DrawList::beginPass(DrawPass pass) {
    if (passes.empty() || passes.back() != pass) {
        passes.push_back(std::move(pass));
    }
}

Triangles DrawList::add(const DrawState& state, std::size_t vertexCount, std::size_t indexCount) {
    const std::size_t pass = passes.size() - 1;
    if (calls.empty() || calls.back().pass != pass || !hasState(calls.back(), state)) {
        // The state has bare pointers; ownership is taken here, so textures and materials must
        // already be held by a shared_ptr.
        calls.push_back({
            .pass = pass,
            .texture = state.texture != nullptr ? state.texture->shared_from_this() : nullptr,
            .material = state.material != nullptr ? state.material->shared_from_this() : nullptr,
            .builtinShader = state.builtinShader,
            .blendMode = state.blendMode,
            .firstIndex = indices.size(),
        });
    }
    calls.back().indexCount += indexCount;

    const std::size_t firstVertex = vertices.size();
    vertices.resize(firstVertex + vertexCount);
    indices.resize(indices.size() + indexCount);
    // The spans hold only until the vectors next grow.
    return {.vertices = std::span(vertices).last(vertexCount),
            .indices = std::span(indices).last(indexCount),
            .firstIndex = static_cast<std::uint32_t>(firstVertex)};
}

// Must stay within the last call, or the unsigned counts wrap round.
void DrawList::dropLast(std::size_t vertexCount, std::size_t indexCount) {
    vertices.resize(vertices.size() - vertexCount);
    indices.resize(indices.size() - indexCount);
    calls.back().indexCount -= indexCount;
    if (calls.back().indexCount == 0) {
        calls.pop_back();
    }
}

std::span<std::uint32_t> joinFan(std::span<std::uint32_t> room, std::uint32_t first,
                                 std::size_t count) {
    // With `first` 8 and `count` 5 this gives (8, 9, 10), (8, 10, 11) and (8, 11, 12).
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        room[0] = first;
        room[1] = first + i;
        room[2] = first + i + 1;
        room = room.subspan(3);
    }
    return room;
}

}  // namespace lumenfold::host
