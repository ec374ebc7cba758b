/*
 * Feeds made-up SDL events and a virtual pad to the desktop input and checks the pad and keyboard
 * state that the rest of the host reads. Events wait in SDL's queue until `poll` turns them into
 * the state in `devices`. What was typed lasts until `endFrame`, which therefore comes before the
 * next `poll`. Two further tests use the key-driven stick and the touch screen on their own, with
 * no SDL events.
 */
#include "host/input/DesktopInput.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "base/Math.h"
#include "support/input/SystemKeys.h"

namespace lumenfold::host {
namespace {

constexpr double kStep = 1.0 / 30.0;

struct DesktopInputTest : testing::Test {
    /// Ends the frame that the keys were read in, and reads the next.
    void nextFrame() {
        devices.keyboard.endFrame();
        input.poll(kStep);
    }

    // `input` is built from `log` and `devices`, so both must be declared before it.
    Log log{[](std::string_view) {}};
    InputDevices devices;
    DesktopInput input{devices, log};
};

TEST_F(DesktopInputTest, APadWorksByLabelAndComesToRestWhenPulledOut) {
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The input opens the new pad in this poll. SDL finds a joystick by its instance only once it
    // is open.
    input.poll(kStep);
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);

    EXPECT_TRUE(input.poll(kStep).back);
    EXPECT_THAT(devices.pad.sticks, testing::ElementsAre(Vec2{-1, 0}, Vec2{0, 1}));
    EXPECT_THAT(devices.pad.buttons, testing::ElementsAre(true, false, false, false));

    // The stick and buttons are still pressed at this point, so the pad has to be reset when it
    // goes, as no release will follow.
    SDL_JoystickDetachVirtual(index);
    EXPECT_FALSE(input.poll(kStep).back);
    EXPECT_THAT(devices.pad.sticks, testing::Each(Vec2{}));
    EXPECT_THAT(devices.pad.buttons, testing::Each(false));
}

TEST_F(DesktopInputTest, KeysStandInForThePadAndNoTapIsLost) {
    test::pushKeyDown(SDLK_LSHIFT);
    test::pushKeyDown(SDLK_f, "F");
    test::pushKeyDown(SDLK_RETURN);
    // Return goes down and up again before the poll, yet it must show as pressed for one frame.
    test::pushKeyUp(SDLK_RETURN);
    test::pushKeyDown(SDLK_ESCAPE);

    EXPECT_TRUE(input.poll(kStep).back);
    EXPECT_THAT(devices.pad.sticks, testing::ElementsAre(Vec2{1, 0}, Vec2{}));
    EXPECT_TRUE(devices.pad.button(PadButton::O));

    devices.keyboard.endFrame();
    EXPECT_FALSE(input.poll(kStep).back);
    EXPECT_EQ(devices.pad.sticks[0], (Vec2{1, 0}));
    EXPECT_FALSE(devices.pad.button(PadButton::O));
}

TEST_F(DesktopInputTest, KeysTypeWhatTheLayoutAndShiftMakeOfThemOncePerPress) {
    test::pushKeyDown(SDLK_LSHIFT);
    test::pushKeyDown(SDLK_1, "!");
    // A second key that makes the same character. Its release must not end `!`, which the 1 key
    // still holds.
    test::pushKeyDown(SDLK_EXCLAIM, "!");
    test::pushKeyUp(SDLK_EXCLAIM);
    input.poll(kStep);
    EXPECT_TRUE(devices.keyboard.wasTyped('!'));
    EXPECT_FALSE(devices.keyboard.wasTyped('1'));
    // `isDown` goes by the key, while `wasTyped` and `isHeld` go by the character that it made.
    EXPECT_TRUE(devices.keyboard.isDown('1'));

    test::pushKeyDown(SDLK_1, "!", /*isRepeat=*/true);
    nextFrame();
    EXPECT_FALSE(devices.keyboard.wasTyped('!')) << "a held key types once";
    EXPECT_TRUE(devices.keyboard.isHeld('!'));

    test::pushKeyUp(SDLK_1);
    test::pushKeyDown(SDLK_KP_7, "7");
    // The two bytes of a character outside ASCII must not be taken for two typed characters, but
    // the semicolon after them counts.
    test::pushText("\xc3\xa9;");
    nextFrame();
    EXPECT_FALSE(devices.keyboard.isHeld('!'));
    EXPECT_TRUE(devices.keyboard.wasTyped('7') && devices.keyboard.wasTyped(';'));
    EXPECT_FALSE(devices.keyboard.wasTyped('\xc3') || devices.keyboard.wasTyped('\xa9'));
    nextFrame();
    EXPECT_FALSE(devices.keyboard.isHeld('7')) << "a key that the keyboard does not know taps";
}

TEST(KeyStick, GlidesAlongTheRimInFineStepsFirstAndStopsAtTheDirectionHeld) {
    KeyStick stick;
    EXPECT_NEAR(stick.update({0, -1}, kStep).angle(), -Math::halfPi, 1e-12);
    // From rest the stick jumps straight to the direction held. From then on it turns, by less
    // than 3 degrees in the first step.
    EXPECT_NEAR(stick.update({1, 0}, kStep).angle(), -Math::halfPi, Math::toRadians(3.0));

    Vec2 deflection;
    // With the step above, 16 steps cover 90 degrees. That is over 5 degrees on average, so the
    // turning has to speed up. The length of 1 shows that it follows the rim and does not cut
    // across.
    for (int i = 0; i < 15; ++i) {
        deflection = stick.update({1, 0}, kStep);
        EXPECT_NEAR(Math::length(deflection), 1.0, 1e-12);
    }
    EXPECT_EQ(deflection, (Vec2{1, 0}));
    EXPECT_EQ(stick.update({}, kStep), Vec2{});
}

TEST(TouchScreen, NumbersFingersFromTheLowestFreeAndCountsTaps) {
    TouchScreen screen;
    std::vector<std::pair<int, int>> downs;
    screen.onTouch = [&](const Touch& touch) {
        if (touch.phase == TouchPhase::Down) {
            downs.emplace_back(touch.number, touch.tapCount);
        }
    };
    screen.report(TouchPhase::Down, 70, {0, 0}, 1.0);
    screen.report(TouchPhase::Down, 71, {300, 0}, 1.1);
    screen.report(TouchPhase::Cancel, 70, {0, 0}, 1.2);
    // Number 0 is free again after the cancel. This touch comes 0.2 s after finger 71 and 10 units
    // beside it, so it is a second tap, although the finger and its number differ.
    screen.report(TouchPhase::Down, 72, {310, 0}, 1.3);
    EXPECT_THAT(downs, testing::ElementsAre(std::pair(0, 1), std::pair(1, 1), std::pair(0, 2)));
}

}  // namespace
}  // namespace lumenfold::host
