/*
 * Gives the render tests a small screen, one layer on it and helpers that create a deck, hang it
 * on a prop and insert that into the layer. The fixture owns the decks and props it makes, and the
 * helpers return references so that a test can alter them between frames.
 */
#pragma once

#include <deque>

#include <gmock/gmock.h>

#include "host/render/CallbackDeck.h"
#include "host/render/Canvas.h"
#include "host/render/Prop.h"
#include "host/render/QuadDeck.h"
#include "support/TestCore.h"
#include "support/render/TestDisplay.h"

namespace lumenfold::test {

/// A screen of 64 by 48 pixels that shows one layer without a camera.
class DrawingTest : public testing::Test {
protected:
    // The origin is the centre of the screen, with y upward as long as the layer has no camera.
    static constexpr Rect kWholeScreen{-32.0, -24.0, 32.0, 24.0};

    DrawingTest() { screen.show(layer); }

    host::Prop& addProp(const host::Deck& deck) {
        host::Prop& prop = props.emplace_back();
        // The prop keeps the deck's address, so the deck must exist whenever the prop is drawn.
        prop.setDeck(&deck);
        layer.insertProp(prop);
        return prop;
    }

    host::Prop& addQuad(const Rect& rect, Color color,
                        std::shared_ptr<host::Texture> texture = nullptr) {
        host::QuadDeck& deck = quads.emplace_back();
        deck.rect = rect;
        deck.texture = std::move(texture);
        host::Prop& prop = addProp(deck);
        prop.setColor(color);
        return prop;
    }

    host::Prop& addSquare(double side, Color color) {
        return addQuad(Rect::centered({}, {side / 2.0, side / 2.0}), color);
    }

    host::Prop& addDrawing(std::function<void(host::Canvas&)> callback) {
        drawings.emplace_back().callback = std::move(callback);
        return addProp(drawings.back());
    }

    /// Red and green above blue and white.
    static std::shared_ptr<host::Texture> fourColors() {
        // Each call makes a new texture. Tests about sharing keep one pointer and pass it on.
        return makeTexture(Picture::ofRows({{kRed, kGreen}, {kBlue, kWhite}}));
    }

    /// The colours round the centre: upper left, upper right, lower left, lower right.
    static std::vector<Color> quadrants(const Picture& picture) {
        // These offsets count rows downward, unlike the layer's y.
        return {picture.fromCenter({-4, -4}), picture.fromCenter({4, -4}),
                picture.fromCenter({-4, 4}), picture.fromCenter({4, 4})};
    }

    TestCore system;
    TestDisplay screen{system.core, {64, 48}};
    host::Layer layer;
    std::deque<host::QuadDeck> quads;
    std::deque<host::CallbackDeck> drawings;
    // Deques keep earlier elements in place as they grow, so returned references stay valid. Being
    // declared last, the props are destroyed before their decks and layer.
    std::deque<host::Prop> props;
};

}  // namespace lumenfold::test
