#include <utility>

#include <gmock/gmock.h>

#include "base/Math.h"
#include "host/input/KeyStick.h"
#include "playtest/players/AutoPlayer.h"
#include "support/playtest/Playtest.h"

namespace lumenfold {
namespace {

/// Four fingers that do with keys what a thumb does with a stick. They are no quicker than a
/// person's: no keys are held for less than a tenth of a second.
class Hand {
public:
    /// The deflection of the stand-in stick, for a thumb that pushes a real one to `thumb`.
    Vec2 follow(Vec2 thumb, bool pushesCursor, double seconds) {
        const bool isPushed = Math::length(thumb) > 0.9;
        mHasLetGo = mHasLetGo || !isPushed;
        if (--mPassesLeft <= 0) {
            const bool hasLetGo = std::exchange(mHasLetGo, false);
            if (pushesCursor) {
                press(isPushed ? pushToward(thumb) : Vec2{}, kShortestPress);
            } else if (std::exchange(mIsFlicking, false) || (hasLetGo && mKeys == Vec2{})) {
                press({}, kShortestPress);
            } else if (!hasLetGo) {
                press(glideToward(thumb), kShortestPress);
            } else {
                mIsFlicking = true;
                press(keysAt(std::round(eighthsOf(mDeflection)) + 3.0), kFlickPress);
            }
        }
        return mDeflection = mStick.update(mKeys, seconds);
    }

private:
    /// In passes.
    static constexpr int kShortestPress = 3;
    static constexpr int kFlickPress = 10;

    static double eighthsOf(Vec2 direction) { return direction.angle() / Math::quarterPi; }

    static Vec2 keysAt(double eighths) {
        const Vec2 direction = Vec2::polar(eighths * Math::quarterPi);
        return {std::round(direction.x), std::round(direction.y)};
    }

    void press(Vec2 keys, int passes) {
        mPassesLeft = keys == mKeys ? 0 : passes;
        mKeys = keys;
    }

    /// A cursor that is to turn back is let go first, rather than glide round.
    Vec2 pushToward(Vec2 thumb) const {
        const Vec2 keys = keysAt(std::round(eighthsOf(thumb)));
        return Math::dot(keys, mDeflection) < -0.1 ? Vec2{} : keys;
    }

    /// Between two directions of the keys, the fingers rock from the one to the other.
    Vec2 glideToward(Vec2 thumb) const {
        const double eighths = eighthsOf(thumb);
        if (mDeflection == Vec2{} || Math::nearby(eighths, std::round(eighths), 0.1)) {
            return keysAt(std::round(eighths));
        }
        const bool isAhead = Math::cross(mDeflection, thumb) > 0.0;
        return keysAt(isAhead ? std::ceil(eighths) : std::floor(eighths));
    }

    host::KeyStick mStick;
    Vec2 mKeys;
    Vec2 mDeflection;
    int mPassesLeft = 0;
    /// The thumb has let go since the keys were last chosen.
    bool mHasLetGo = false;
    bool mIsFlicking = false;
};

/// The automatic player's head, with hands on the keyboard.
class KeyboardPlayer final : public playtest::Player {
public:
    void act(playtest::Session& session) override {
        mHead.act(session);
        const Game& game = session.game;
        const bool pushesCursor = game.play.charges.IsBeamHidden();
        for (std::size_t i = 0; i < mHands.size(); ++i) {
            Vec2& stick = session.host.input.pad.sticks[i];
            // Keys cannot fidget as a thumb does, so a long wait ends in a pause, and a push ends
            // it.
            const Vec2 thumb = pushesCursor && game.constants.mPaused ? Vec2{1.0, 0.0} : stick;
            stick = mHands[i].follow(thumb, pushesCursor, game.constants.FrameStep);
        }
    }

private:
    playtest::AutoPlayer mHead;
    std::array<Hand, 2> mHands;
};

TEST(Keyboard, StrikesEveryKindOfNote) {
    // Each of these levels opens with patterns that wait until all their notes are struck.
    for (const int level : {1, Constants::PointHorizLevel, Constants::HoldTutorialLevel,
                            Constants::ThrowTutorialLevel}) {
        test::Playtest game;
        ASSERT_TRUE(level == 1 ? game.startLevel(level) : game.skipToLevel(level));
        KeyboardPlayer player;
        for (int pass = 0; pass < 1200 && game["mNumPatternsPerfect"] < 4; ++pass) {
            player.act(game.session());
            game.session().runPass();
        }
        EXPECT_EQ(game["mNumPatternsPerfect"], 4) << "level " << level << ", " << game["pattern"];
    }
}

}  // namespace
}  // namespace lumenfold
