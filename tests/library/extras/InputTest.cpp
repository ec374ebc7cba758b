/*
 * Feeds simulated mouse, touch and keyboard reports into Input and records what its callbacks pass
 * on. The fixture turns each callback into a short text, so that a test can compare the order of
 * events in one list, and keeps the latest finger for closer inspection. Input listens from init
 * onwards, so a test chooses what happens before that call.
 */
#include "library/extras/input/Input.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/core/Clock.h"

namespace lumenfold::CVCommon {
namespace {

using testing::ElementsAre;

struct InputTest : testing::Test {
    InputTest() {
        input.onFinger = [this](std::shared_ptr<const Finger> finger) {
            const char* kind =
                std::array{"down", "move", "up"}.at(static_cast<int>(finger->eventType));
            events.push_back(fmt::format("{} {}", kind, finger->position.x));
            last = std::move(finger);
        };
        input.onHover = [this](Vec2 at) { events.push_back(fmt::format("hover {}", at.x)); };
        input.onKeyboard = [this](host::Key key, bool) { events.push_back(std::to_string(key)); };
    }

    int click(double time, Vec2 position, host::MouseButton button = Input::MOUSE_LEFT) {
        // Times are absolute on the virtual clock. The result is read from the finger of the last
        // event, so init must have been called first or there is none.
        clock.waitUntil(time);
        devices.pointer.reportMove(position);
        devices.pointer.reportButton(button, true);
        devices.pointer.reportButton(button, false);
        return last->tapCount;
    }

    host::VirtualClock clock;
    host::InputDevices devices;
    Input input{devices, clock};
    std::vector<std::string> events;
    std::shared_ptr<const Finger> last;
};

TEST_F(InputTest, AllButtonsCountTapsTogether) {
    input.init();
    EXPECT_EQ(click(0.0, {0, 0}), 1);
    // Taps add up across buttons. This one is 49 pixels off on both axes, about 69 in a straight
    // line, and still counts, so the axes are judged separately.
    EXPECT_EQ(click(0.3, {49, 49}, Input::MOUSE_RIGHT), 2);
    // A gap of 0.5 s continues the series, while the last click, 0.7 s after the one before,
    // starts a new one.
    EXPECT_EQ(click(0.8, {49, 49}), 3);
    // Quick enough, but 50 pixels away on one axis, so the count starts again.
    EXPECT_EQ(click(1.0, {49, 99}), 1);
    EXPECT_EQ(click(1.7, {49, 99}), 1);
}

TEST_F(InputTest, OnlyTheLeftButtonDragsAndAStrayReleaseIsIgnored) {
    // Pressed before init, so Input knows nothing of it and drops the release that follows.
    devices.pointer.reportButton(Input::MOUSE_LEFT, true);
    input.init();
    devices.pointer.reportButton(Input::MOUSE_LEFT, false);
    devices.pointer.reportButton(Input::MOUSE_RIGHT, true);
    // With just the right button down, a move is reported as hovering.
    devices.pointer.reportMove({1, 0});
    devices.pointer.reportButton(Input::MOUSE_LEFT, true);
    const auto kept = last;
    devices.pointer.reportMove({2, 0});
    devices.pointer.reportButton(Input::MOUSE_LEFT, false);
    devices.keyboard.report('a', true);

    EXPECT_THAT(events, ElementsAre("down 0", "hover 1", "down 1", "move 2", "up 2", "97"));
    // The same Finger object is updated from press to release, so a kept pointer shows the latest
    // state and not the one at the time it was taken.
    EXPECT_EQ(kept->eventType, Input::TOUCH_UP);
    // The right button is still down and keeps its entry.
    EXPECT_THAT(input.touches(), ElementsAre(testing::Key(2)));
}

TEST_F(InputTest, ACancelledTouchEndsLikeALiftedOne) {
    // Set before init, so that the touch screen is used instead of a mouse.
    devices.pointer.isPresent = false;
    input.init();
    devices.touchScreen.report(Input::TOUCH_DOWN, 70, {1, 0}, 0.0);
    devices.touchScreen.report(Input::TOUCH_DOWN, 80, {2, 0}, 0.0);
    devices.touchScreen.report(Input::TOUCH_MOVE, 70, {3, 0}, 0.1);
    devices.touchScreen.report(host::TouchPhase::Cancel, 70, {4, 0}, 0.2);

    EXPECT_THAT(events, ElementsAre("down 1", "down 2", "move 3", "up 4"));
    // The device's numbers 70 and 80 become 1 and 2, in order of arrival.
    EXPECT_EQ(last->index, 1);
    EXPECT_THAT(input.touches(), ElementsAre(testing::Key(2)));
}

}  // namespace
}  // namespace lumenfold::CVCommon
