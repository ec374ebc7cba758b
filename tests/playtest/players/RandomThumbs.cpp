#include "playtest/players/RandomThumbs.h"

#include "base/Math.h"
#include "playtest/Session.h"

namespace lumenfold::playtest {
namespace {

/// Long enough for a menu item's hold and for the end of a pause.
constexpr int kLongestGesture = 150;

}  // namespace

void RandomThumbs::act(Session& session) {
    host::PadState& pad = session.host.input.pad;
    for (std::size_t i = 0; i < mGestures.size(); ++i) {
        Gesture& gesture = mGestures[i];
        if (--gesture.passesLeft <= 0) {
            gesture = drawGesture();
        }
        gesture.angle += gesture.turn;
        const Vec2 stick = Vec2::polar(gesture.angle, gesture.deflection);
        pad.sticks[i] = {Math::pin(stick.x, -1.0, 1.0), Math::pin(stick.y, -1.0, 1.0)};
    }
}

RandomThumbs::Gesture RandomThumbs::drawGesture() {
    // At rest, barely out of the dead zone, halfway, on the rim, and in the corners of a square
    // gate.
    constexpr std::array kDeflections{0.0, 0.0, 0.12, 0.5, 1.0, 1.0, 1.0, 1.0, 1.0, 1.5};
    constexpr std::array kTurns{0.0, 0.0, 0.0, 0.02, -0.02, 0.1, -0.1, 0.6, -0.6};
    return {.passesLeft = mRandom.between(1, mRandom.next() < 0.5 ? 10 : kLongestGesture),
            .angle = Math::randomFloat(mRandom, 0.0, Math::twoPi),
            .turn = pickOne(mRandom, kTurns),
            .deflection = pickOne(mRandom, kDeflections)};
}

}  // namespace lumenfold::playtest
