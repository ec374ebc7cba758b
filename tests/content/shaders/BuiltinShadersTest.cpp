/*
 * Draws one textured quad twice for each kind of built-in shader, first with what the device holds
 * by itself and then with the shader loaded from the shipped folder, and expects equal pictures.
 * The layer, prop and deck serve all kinds, and only the deck's callback changes.
 */
#include <fmt/core.h>

#include "host/render/CallbackDeck.h"
#include "host/render/Prop.h"
#include "host/render/draw/Quads.h"
#include "library/assets/Library.h"
#include "support/TestCore.h"
#include "support/render/TestDisplay.h"

namespace lumenfold::test {
namespace {

// The device counts on this when it leaves out a white texture or clears to a backdrop.
TEST(BuiltinShadersTest, EachCompilesAndDrawsWhatTheHostsOwnDraws) {
    using enum host::BuiltinShader;
    TestCore system({.root = distFolder()});
    TestDisplay screen(system.core, {16, 16});
    CVCommon::Library library(system.core, screen.device);
    const auto texture = makeTexture(Picture::ofRows({{kRed, kGreen}, {kBlue, kWhite}}));
    host::Layer layer;
    host::CallbackDeck deck;
    host::Prop prop;
    prop.setDeck(&deck);
    prop.setColor({0.8, 0.6, 0.4, 0.5});
    layer.insertProp(prop);
    screen.show(layer);

    for (const auto& [kind, name] :
         {std::pair{Deck2D, "Deck2D"}, std::pair{Deck2DTexOnly, "Deck2DTexOnly"},
          std::pair{Font, "Font"}, std::pair{Line, "Line"}, std::pair{MeshDeck, "MeshDeck"},
          std::pair{Mesh, "Mesh"}, std::pair{SkinnedMesh, "SkinnedMesh"}}) {
        deck.callback = [&texture, kind = kind](host::Canvas& canvas) {
            canvas.setBuiltinShader(kind);
            host::drawQuad(canvas, texture.get(), {-4, -4, 4, 4}, host::cornersOf({0, 0, 1, 1}));
        };
        // Must be rendered before setBuiltinShader replaces this kind, or the loaded shader would
        // be compared with itself.
        const Picture hostsOwn = screen.render();
        // The quad covers 8 by 8 of the 16 by 16 pixels. Without this check, two black pictures
        // would pass as equal.
        EXPECT_EQ(hostsOwn.countOtherThan(kBlack), 64) << name;
        screen.device.setBuiltinShader(
            kind, library.graphics.loadShader(fmt::format("Shaders/builtin{}.shd", name)));
        EXPECT_TRUE(screen.render() == hostsOwn) << name;
    }
    EXPECT_THAT(system.complaints(), testing::IsEmpty());
}

}  // namespace
}  // namespace lumenfold::test
