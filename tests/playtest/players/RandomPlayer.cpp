/*
 * Plays at random, in stretches of random length. For each stretch it draws who holds the sticks,
 * which may be nobody, and how restless the player is. On top of that, each pass may press or
 * release buttons, go back or resize the window. The draws come from one generator, so adding,
 * removing or reordering one changes the rest of the run for a given seed.
 */
#include "playtest/players/RandomPlayer.h"

#include "playtest/Session.h"
#include "playtest/players/AutoPlayer.h"
#include "playtest/players/MenuChooser.h"
#include "playtest/players/RandomThumbs.h"

namespace lumenfold::playtest {
namespace {

constexpr int kPassesPerSecond = 30;
constexpr int kLongestStretch = 8 * kPassesPerSecond;
/// The automatic player may stay for longer than a level.
constexpr int kLongestStretchOfPlay = 90 * kPassesPerSecond;
// A factor on the chance of each fidget: 0.0 means none is begun, and 10.0 makes them ten times as
// frequent.
constexpr std::array kRestlessness{0.0, 0.3, 1.0, 1.0, 10.0};

// The mean seconds between two of each. A quits a paused game, so it is rare enough for games to
// get somewhere.
constexpr std::array kPressIntervals{4.0, 4.0, 8.0, 30.0};  // O, U, Y, A
constexpr double kBackInterval = 30.0;
constexpr double kResizeInterval = 40.0;
constexpr int kMeanPassesOfAPress = 6;

/// What a window manager that ignores the least size can do.
constexpr auto kOddSizes = std::to_array<host::PixelSize>(
    {{0, 0}, {1, 1}, {3, 2}, {0, 720}, {1279, 1}, {1, 719}, {97, 61}, {361, 1201}, {5120, 361}});

}  // namespace

void RandomPlayer::act(Session& session) {
    // A stretch of n passes includes the one that begins it.
    if (--mPassesLeft <= 0) {
        beginStretch(session);
    }
    if (mHands) {
        mHands->act(session);
    } else {
        // With nobody at the sticks they are centred, or they would keep their last position.
        session.host.input.pad.sticks = {};
    }
    fidget(session);
}

void RandomPlayer::beginStretch(const Session& session) {
    mHands = drawHands(session);
    mRestlessness = pickOne(mRandom, kRestlessness);
    const bool isPlaying = session.game.constants.GameState == GameStateInGame &&
                           dynamic_cast<AutoPlayer*>(mHands.get()) != nullptr;
    // Up to 2700 passes for the automatic player in a level, and up to 240 for the others.
    mPassesLeft = mRandom.between(1, isPlaying ? kLongestStretchOfPlay : kLongestStretch);
}

std::unique_ptr<Player> RandomPlayer::drawHands(const Session& session) {
    // The draw splits into 15% for nobody, 35% for random thumbs and 50% for a player with a
    // purpose.
    const double draw = mRandom.next();
    const int seed = mRandom.between(1, 1'000'000);
    if (draw < 0.15) {
        return nullptr;
    }
    if (draw < 0.5) {
        return std::make_unique<RandomThumbs>(seed);
    }
    // Items are drawn until one is on the page now showing, so this chooser needn't turn the page
    // first.
    while (session.game.constants.GameState == GameStateMenu) {
        auto chooser = std::make_unique<MenuChooser>(pickOne(mRandom, kMenuItems));
        if (chooser->isOnPage(session)) {
            return chooser;
        }
    }
    // The default skill stands three times in the list to make it the likeliest.
    constexpr std::array kSkills{Skill{}, Skill{}, Skill{}, kPerson, Skill{.isCareless = true}};
    return std::make_unique<AutoPlayer>(pickOne(mRandom, kSkills), seed);
}

host::PixelSize RandomPlayer::drawWindowSize() {
    if (mRandom.next() < 0.25) {
        return pickOne(mRandom, kOddSizes);
    }
    return {mRandom.between(640, 2560), mRandom.between(360, 1440)};
}

void RandomPlayer::fidget(Session& session) {
    auto& buttons = session.host.input.pad.buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // A held button is let go with a chance of 1 in 6 each pass, which gives a mean press of 6
        // passes.
        buttons[i] =
            buttons[i] ? mRandom.between(1, kMeanPassesOfAPress) > 1 : happens(kPressIntervals[i]);
    }
    if (happens(kBackInterval)) {
        session.host.core.application.onBackButton();
    }
    if (happens(kResizeInterval)) {
        // This changes the display alone; Session::resize would also poll the size and draw at
        // once.
        session.display.resize(drawWindowSize());
    }
}

// Turns a mean interval into a chance for one pass. With restlessness 1.0 and 4 seconds it is 1 /
// (4 * 30), or 1 in 120.
bool RandomPlayer::happens(double everySeconds) {
    return mRandom.next() < mRestlessness / (everySeconds * kPassesPerSecond);
}

}  // namespace lumenfold::playtest
