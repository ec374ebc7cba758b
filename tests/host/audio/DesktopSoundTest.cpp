/*
 * Runs the sound output against SDL's own audio drivers in real time, with environment variables
 * choosing the driver. The "disk" driver writes what the device would play to a file, and "none"
 * leaves the program without a device. A DesktopSound reads these settings when it opens its
 * device, so they are set before it is made and updated. After that, update has to be called
 * regularly, which playOut does until the section queue is empty.
 */
#include "host/audio/DesktopSound.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <gmock/gmock.h>

#include "support/audio/TestSound.h"

namespace lumenfold::host {
namespace {

using namespace test;

struct DesktopSoundTest : testing::Test, TestCore {
    // The environment belongs to the whole process, so the driver chosen here would otherwise
    // carry over into later tests.
    ~DesktopSoundTest() override { ::unsetenv("SDL_AUDIODRIVER"); }

    /// Runs frames in real time until the queue is empty, and returns the seconds that it took.
    static double playOut(DesktopSound& sound) {
        constexpr double kGiveUpAfter = 30.0;
        SystemClock realTime;
        // The clock starts with this call, so its reading is the elapsed time. The limit ends the
        // wait if the queue never empties, which the callers notice by checking the queue or the
        // samples.
        while (sound.events().queue().count() > 0 && realTime.now() < kGiveUpAfter) {
            realTime.waitUntil(realTime.now() + 0.005);
            sound.update();
        }
        return realTime.now();
    }
};

TEST_F(DesktopSoundTest, TheDeviceGetsTheSectionsSampleForSample) {
    const std::string capture = scratch.path() + "/device.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    write("a", oggVorbis(noise(0.3)));
    write("b", oggVorbis(noise(0.1)));
    {
        DesktopSound sound(core);
        sound.update();
        ASSERT_TRUE(sound.hasDevice());
        // The missing section adds only silence at the end, and its place in the queue keeps
        // playOut running until the two before it have been played.
        for (const char* path : {"a", "b", "missing"}) {
            sound.events().queue().add(path, 0.1);
        }
        playOut(sound);
    }

    // Read only after the block above has destroyed the sound, so that the capture is closed and
    // complete.
    const std::string bytes = *core.files.read(capture);
    // The division drops an incomplete frame at the end, and the copy below takes just the bytes
    // of whole frames.
    Samples heard(bytes.size() / sizeof(Frame));
    std::memcpy(static_cast<void*>(heard.data()), bytes.data(), heard.size() * sizeof(Frame));
    Samples expected = joined(
        {test::decodeFile(core.files.resolve("a")), test::decodeFile(core.files.resolve("b"))});
    // On a busy machine the decoder may be late, which makes a gap but must lose nothing.
    std::erase(heard, Frame{});
    // Silent frames go from both sides, since the decoded sections may contain some of their own.
    // What remains must match exactly, in value and in order.
    std::erase(expected, Frame{});
    EXPECT_TRUE(heard == expected);
}

TEST_F(DesktopSoundTest, WithoutADeviceTheMusicGoesOnAndIsNotRushed) {
    ::setenv("SDL_AUDIODRIVER", "none", 1);
    DesktopSound sound(core);
    sound.update();
    EXPECT_FALSE(sound.hasDevice());
    EXPECT_TRUE(logged("Playing without sound"));

    sound.events().queue().add("missing", 0.6);
    // Without a device no callback sets the pace, so the queue must follow the clock. The
    // allowance covers one longest frame and a little jitter; a queue that rushed would finish
    // almost at once.
    EXPECT_GT(playOut(sound), 0.6 - FrameLoop::kMaxFrameTime - 0.05);
    // Tells a queue that finished from one that playOut gave up on.
    EXPECT_EQ(sound.events().queue().count(), 0);
}

// Made for the sanitizers: the script thread does all that it may while the other two run.
TEST_F(DesktopSoundTest, EverythingCanBeSteeredWhileItIsMixed) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    write("a", oggVorbis(noise(0.05)));
    write("P",
          "return { name = 'P', groups = { G = { Held = { file = 'a' },"
          "         Streamed = { file = 'a', stream = true, loop = true } } } }");
    DesktopSound sound(core);
    sound.update();
    ::unsetenv("SDL_DISKAUDIODELAY");
    EventSystem& events = sound.events();
    SectionQueue& queue = events.queue();
    // The order matters: a group can be loaded only from a project that is already known, and the
    // system comes before both.
    events.init();
    ASSERT_TRUE(events.loadProject("P") && events.loadGroup("P/G"));

    SystemClock realTime;
    for (int i = 0; i < 600; ++i) {
        const SoundEvent event = events.play(i % 8 == 0 ? "P/G/Streamed" : "P/G/Held");
        queue.add("a", 0.05);
        queue.setPaused(i % 7 == 0);
        // A random wait of up to two milliseconds shifts the calls below against the mixing, so
        // that they meet it at different points.
        realTime.waitUntil(realTime.now() + 0.002 * core.random.next());
        event.setVolume(0.5);
        event.stop(true);
        // A flush must empty the queue at once, while a trim may leave up to two sections. When
        // both would fall due, as at 15, only the flush runs.
        if (i % 5 == 0) {
            queue.flush();
            ASSERT_EQ(queue.count(), 0);
        } else if (i % 3 == 0) {
            queue.trim();
            ASSERT_LE(queue.count(), 2);
        }
        double level = 0.0;
        events.getSpectrum({&level, 1});
        sound.update();
    }
    // A paused queue would not drain, and playOut would wait until its limit.
    queue.setPaused(false);
    playOut(sound);
    EXPECT_EQ(queue.count(), 0);
    EXPECT_THAT(complaints(), testing::IsEmpty());
}

}  // namespace
}  // namespace lumenfold::host
