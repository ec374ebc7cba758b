/*
 * Turns a range of a mesh into segments or textured triangles on a canvas, and measures the same
 * range for its bounds. Both paths first get the range from rangeOf, which checks it against the
 * mesh; vertexOf then indexes without a check of its own, so it must be given nothing else.
 */
#include "host/render/MeshDeck.h"

#include <algorithm>

#include "host/render/Canvas.h"
#include "host/render/Prop.h"

namespace lumenfold::host {

void MeshDeck::draw(Canvas& canvas, const Prop& prop) const {
    const std::optional<Entry> range = rangeOf(prop.index());
    if (!range) {
        return;
    }
    if (primitive == Primitive::Lines) {
        for (int i = 0; i + 1 < range->indexCount; i += 2) {
            canvas.drawSegment(vertexOf(*range, i), vertexOf(*range, i + 1), penWidth);
        }
        return;
    }

    canvas.setBuiltinShader(entries.empty() ? BuiltinShader::Mesh : BuiltinShader::MeshDeck);
    // An incomplete last triangle is dropped: 8 indices give 6. Each index gets a vertex of its
    // own, even where the mesh shares one, so both counts are equal.
    const int count = range->indexCount - range->indexCount % 3;
    const Triangles room = canvas.addTriangles(texture.get(), count, count);
    for (std::uint32_t i = 0; i < room.vertices.size(); ++i) {
        const Vertex& vertex = vertexOf(*range, static_cast<int>(i));
        const Vec3 uv = range->uvTransform.transformPoint({vertex.u, vertex.v, 0.0});
        room.vertices[i] = Vertex::at(vertex.position(), uv.xy(), vertex.color);
        // Offset by where this batch of vertices begins on the canvas.
        room.indices[i] = room.firstIndex + i;
    }
}

std::optional<Box> MeshDeck::bounds(int index) const {
    const std::optional<Entry> range = rangeOf(index);
    std::optional<Box> box;
    // Without a range, or with an empty one, the box stays absent.
    for (int i = 0; range && i < range->indexCount; ++i) {
        const Vec3 point = vertexOf(*range, i).position();
        box = box ? box->including(point) : Box{point, point};
    }
    return box;
}

std::optional<MeshDeck::Entry> MeshDeck::rangeOf(int index) const {
    const auto total =
        static_cast<int>(mesh.indices.empty() ? mesh.vertices.size() : mesh.indices.size());
    const Entry whole{.indexCount = total};
    const Entry* range = entries.empty() && index != 0 ? &whole : entryAt(entries, index);
    // Subtracting keeps a huge count from overflowing the sum. With a total of 12 and a first
    // index of 6, a count of 6 passes and 7 fails.
    if (range == nullptr || range->firstIndex < 0 || range->indexCount < 0 ||
        range->indexCount > total - range->firstIndex) {
        return std::nullopt;
    }
    if (!mesh.indices.empty()) {
        const auto first = mesh.indices.begin() + range->firstIndex;
        // Looks at this range alone, so a bad index elsewhere in the mesh does not hide this
        // entry.
        if (std::any_of(first, first + range->indexCount,
                        [this](std::uint32_t vertex) { return vertex >= mesh.vertices.size(); })) {
            return std::nullopt;
        }
    }
    return *range;
}

const Vertex& MeshDeck::vertexOf(const Entry& range, int position) const {
    const int place = range.firstIndex + position;
    return mesh.vertices[mesh.indices.empty() ? place : mesh.indices[place]];
}

}  // namespace lumenfold::host
