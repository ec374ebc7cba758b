/*
 * Builds a drawable prop from vertices given in code, with a small texture of a single colour made
 * on the spot.
 */
#include "tools/editor/MeshProp.h"

namespace lumenfold::tools {
namespace {

constexpr int kTextureSide = 4;
/// In pixels. A thinner line of pure blue is hard to see on black.
constexpr double kLineWidth = 2.0;

std::shared_ptr<host::Texture> plainTexture(Color color) {
    const host::PackedColor pixel = host::PackedColor::of(color);
    host::Image image{.width = kTextureSide, .height = kTextureSide};
    // Sixteen pixels of four channels each, so the image ends up with 64 values in the order r, g,
    // b, a.
    for (int i = 0; i < kTextureSide * kTextureSide; ++i) {
        image.pixels.insert(image.pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    }
    auto texture = std::make_shared<host::Texture>();
    texture->setImage(std::move(image));
    return texture;
}

}  // namespace

MeshProp::MeshProp(Primitive primitive, Color textureColor) {
    meshDeck.primitive = primitive;
    meshDeck.penWidth = kLineWidth;
    meshDeck.texture = plainTexture(textureColor);
    // The prop draws its own member, so vertices added later go into the same deck.
    setDeck(&meshDeck);
}

void MeshProp::add(Color color, std::initializer_list<Vec3> positions) {
    for (const Vec3 position : positions) {
        meshDeck.mesh.vertices.push_back(
            host::Vertex::at(position, {}, host::PackedColor::of(color)));
    }
}

}  // namespace lumenfold::tools
