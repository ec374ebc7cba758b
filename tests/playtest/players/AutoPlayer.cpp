/*
 * Turns what the game shows into stick positions, once a pass. During a level the view from the
 * eyes goes to one of two pilots, the cursor pilot while the beam is hidden and the beam pilot
 * otherwise, and each stick then gets its own tremor. Outside a level the beam pilot is dropped,
 * so the next level begins with a new one.
 */
#include "playtest/players/AutoPlayer.h"

#include <utility>

#include "playtest/Session.h"

namespace lumenfold::playtest {

AutoPlayer::AutoPlayer(const Skill& skill, std::uint64_t seed)
    : mSkill(skill),
      mEyes(skill.reactionTime),
      mCursorPilot(skill),
      mTremors{Tremor(skill.stickError, seed), Tremor(skill.stickError, ~seed)} {}

void AutoPlayer::act(Session& session) {
    const Constants& constants = session.game.constants;
    auto& sticks = session.host.input.pad.sticks;
    if (constants.GameState == GameStateInGame) {
        const std::array<Vec2, 2> meant = play(session.game);
        for (std::size_t i = 0; i < sticks.size(); ++i) {
            sticks[i] = mTremors[i].disturb(meant[i], constants.FrameStep);
        }
        mHoldsSticks = true;
        return;
    }

    mBeamPilot.reset();
    if (constants.GameState == GameStateTitle || constants.GameState == GameStatePreIntro) {
        sticks = {Vec2{-1.0, 0.0}, Vec2{1.0, 0.0}};
        mHoldsSticks = true;
    } else if (std::exchange(mHoldsSticks, false)) {
        sticks = {};
    }
}

std::array<Vec2, 2> AutoPlayer::play(Game& game) {
    const Constants& constants = game.constants;
    // The eyes look on each pass of play, even in a pause or with the beam hidden.
    const View view = mEyes.look(game.play.patterns, constants);
    if (game.play.charges.IsBeamHidden()) {
        mBeamPilot.reset();
        const GameInputs inputs = game.rules.Controls().Inputs();
        return mCursorPilot.steer(view, {inputs[0].Position() / constants.GameRingRadius,
                                         inputs[1].Position() / constants.GameRingRadius});
    }

    if (!mBeamPilot) {
        // The pilot starts from the charges as they stand when the beam appears.
        mBeamPilot.emplace(mSkill, game.play.charges.Charges());
    }
    if (constants.mPaused) {
        return mBeamPilot->hold();
    }
    const InGameTutorial& tutorial = game.rules.States().InGame().Tutorial();
    const bool saysFlick = tutorial.IsRunning() && tutorial.Type() == mTutorialTypeThrow;
    return mBeamPilot->steer(view, saysFlick, constants.FrameStep);
}

}  // namespace lumenfold::playtest
