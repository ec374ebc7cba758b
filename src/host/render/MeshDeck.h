#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/render/Deck.h"
#include "host/render/Matrix.h"
#include "host/render/Texture.h"
#include "host/render/Vertex.h"

namespace lumenfold::host {

/// Vertices and the order in which they are joined.
struct Mesh {
    std::vector<Vertex> vertices;
    /// Into `vertices`, from 0. Without any, the vertices are taken in their order.
    std::vector<std::uint32_t> indices;
};

/// A mesh of triangles or lines, drawn whole or by ranges.
class MeshDeck final : public Deck {
public:
    enum class Primitive { Triangles, Lines };

    struct Entry {
        /// A range of the mesh's indices, from 0.
        int firstIndex = 0;
        int indexCount = 0;
        /// Applied to the texture coordinates.
        Matrix uvTransform;
    };

    void draw(Canvas& canvas, const Prop& prop) const override;
    std::optional<Box> bounds(int index) const override;

    Mesh mesh;
    Primitive primitive = Primitive::Triangles;
    /// Of lines, in pixels. They show the colours of their vertices, without the texture.
    double penWidth = 1.0;
    std::shared_ptr<Texture> texture;
    /// Index 1 is the first. Without any, every index shows the whole mesh.
    std::vector<Entry> entries;

private:
    /// What an index shows; nothing if that reaches beyond the mesh.
    std::optional<Entry> rangeOf(int index) const;
    const Vertex& vertexOf(const Entry& range, int position) const;
};

}  // namespace lumenfold::host
