/*
 * Plays a level with a virtual SDL pad, takes the pad away and expects a logged pause, then
 * attaches another and expects play to go on. The input is polled before each pass of the session,
 * with a thirtieth of a second each time, so 150 passes stand for five seconds.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "host/input/DesktopInput.h"
#include "support/playtest/Playtest.h"

namespace lumenfold {
namespace {

struct UnpluggedPadTest : testing::Test {
    /// Plugs a pad in whose sticks are held apart.
    int plugIn() {
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        // SDL_JoystickFromInstanceID finds only joysticks that are open, so the input needs a poll
        // to notice and open the new pad first.
        play(1);
        SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX);
        return index;
    }

    void play(int passes) {
        for (int pass = 0; pass < passes; ++pass) {
            input.poll(1.0 / 30.0);
            game.session().runPass();
        }
    }

    test::Playtest game;
    // Declared after game, whose session it is built from. Members are initialised in the order of
    // their declaration.
    host::DesktopInput input{game.session().host.input, game.session().host.core.log};
};

TEST_F(UnpluggedPadTest, PlayPausesUntilAPadIsBack) {
    ASSERT_TRUE(game.startLevel(1));
    const int pad = plugIn();
    play(150);
    ASSERT_EQ(game["mPaused"], false);

    SDL_JoystickDetachVirtual(pad);
    play(90);
    EXPECT_EQ(game["mPaused"], true);
    EXPECT_TRUE(game.logged("disconnected"));

    plugIn();
    play(150);
    EXPECT_EQ(game["GameState"], "GameStateInGame");
    EXPECT_EQ(game["mPaused"], false);
}

}  // namespace
}  // namespace lumenfold
