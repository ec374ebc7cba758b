#include "playtest/players/RandomPlayer.h"

#include "base/Math.h"
#include "playtest/Session.h"

namespace lumenfold::playtest {
namespace {

constexpr double kPassesPerSecond = 30.0;
/// Long enough for a menu item's hold and for the end of a pause.
constexpr int kLongestGesture = 150;

// The mean seconds between two of each. They are rare enough for games to get somewhere.
constexpr double kButtonPressInterval = 8.0;
constexpr double kButtonHoldTime = 0.2;
constexpr double kBackInterval = 30.0;
constexpr double kResizeInterval = 40.0;

}  // namespace

void RandomPlayer::act(Session& session) {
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
    for (bool& isHeld : pad.buttons) {
        isHeld = isHeld != happens(isHeld ? kButtonHoldTime : kButtonPressInterval);
    }
    if (happens(kBackInterval)) {
        session.host.core.application.onBackButton();
    }
    if (happens(kResizeInterval)) {
        session.display.resize({mRandom.between(640, 2560), mRandom.between(360, 1440)});
    }
}

RandomPlayer::Gesture RandomPlayer::drawGesture() {
    // At rest, barely out of the dead zone, halfway, on the rim, and in the corners of a square
    // gate.
    constexpr std::array kDeflections{0.0, 0.0, 0.12, 0.5, 1.0, 1.0, 1.0, 1.0, 1.0, 1.5};
    constexpr std::array kTurns{0.0, 0.0, 0.0, 0.02, -0.02, 0.1, -0.1, 0.6, -0.6};
    const auto pick = [this](const auto& values) {
        return values[mRandom.between(0, static_cast<int>(values.size()) - 1)];
    };
    return {.passesLeft = mRandom.between(1, mRandom.next() < 0.5 ? 10 : kLongestGesture),
            .angle = Math::randomFloat(mRandom, 0.0, Math::twoPi),
            .turn = pick(kTurns),
            .deflection = pick(kDeflections)};
}

bool RandomPlayer::happens(double everySeconds) {
    return mRandom.next() < 1.0 / (everySeconds * kPassesPerSecond);
}

}  // namespace lumenfold::playtest
