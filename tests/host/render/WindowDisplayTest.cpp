#include "host/render/window/WindowDisplay.h"

#include <SDL.h>

#include "host/render/DrawingTest.h"

namespace lumenfold::test {
namespace {

using namespace host;

class WindowDisplayTest : public DrawingTest {
protected:
    ~WindowDisplayTest() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

    static void useVideoDriver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, name, SDL_HINT_OVERRIDE);
    }

    WindowDisplay window;
    Device device{window, system.core.log};
};

TEST_F(WindowDisplayTest, ShowsFramesAtTheMinimumSizeAtLeast) {
    // Keeps the driver loaded when the window closes; unloading it looks like a leak of ours.
    screen.render();
    useVideoDriver("offscreen");
    device.openWindow("test", {100, 400});
    EXPECT_EQ(device.viewSize(), (PixelSize{640, 400}));
    EXPECT_TRUE(window.showsFrames());

    const auto texture = fourColors();
    addQuad({-8, -8, 8, 8}, kWhite, texture);
    device.pushRenderPass(layer);
    device.drawFrame(0.0);
    EXPECT_EQ(Picture(*device.capture()).count(kRed), 64);
    EXPECT_EQ(texture->image().pixels.capacity(), 0);
}

TEST_F(WindowDisplayTest, SaysInOneLineWhyThereIsNoWindow) {
    // The first does not exist, and the second has no OpenGL.
    for (const char* driver : {"none", "dummy"}) {
        useVideoDriver(driver);
        const Result<> opened = window.open("test", {1280, 720});
        EXPECT_THAT(opened.reason(), testing::MatchesRegex("Cannot open a window[^\n]+"));
        EXPECT_FALSE(window.showsFrames());
    }
}

}  // namespace
}  // namespace lumenfold::test
