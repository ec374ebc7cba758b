/*
 * Plays a generated sound file through Audio and judges the result by ear, measuring the amplitude
 * at a given frequency in the samples listened to. The file holds two tones in sequence, so the
 * frequency heard tells which part of it is playing. Audio plays nothing before init, yet it can
 * load a sound by then.
 */
#include "library/assets/audio/Audio.h"

#include <gtest/gtest.h>

#include "library/assets/File.h"
#include "support/audio/TestSound.h"

namespace lumenfold::CVCommon {
namespace {

using namespace test;

struct AudioTest : testing::Test, TestSound {
    AudioTest() {
        // 400 Hz for the first 0.2 s and 1000 Hz for the second, 0.4 s in total.
        write("Linux/Audio/two.ogg", oggVorbis(joined({tone(400.0, 0.2), tone(1000.0, 0.2)})));
    }

    File file{core.files, core.log, "Linux"};
    Audio audio{file, core.log, &sound.player()};
};

TEST_F(AudioTest, PlaysOnceOrInALoopFromMemoryAndFromTheFile) {
    struct Case {
        bool loop;
        std::optional<double> start;
        std::optional<double> end;
        /// What is heard after the file's length has passed; 0 for nothing.
        double laterHertz;
    };
    audio.init();
    for (const bool inMemory : {false, true}) {
        // Playback begins at 0 in the four cases; start and end only mark the part to repeat.
        // Without a loop they are ignored. With 0.2 to 0.4 the 1000 Hz half repeats. If the end is
        // missing, or lies before the start, the whole file repeats and 400 Hz returns.
        for (const Case& row : {Case{false, 0.2, 0.4, 0.0}, Case{true, 0.2, 0.4, 1000.0},
                                Case{true, 0.2, {}, 400.0}, Case{true, 0.3, 0.1, 400.0}}) {
            std::optional<host::Sound> playing =
                audio.playSound("two.ogg", inMemory, row.loop, row.start, row.end);
            const Samples heard = listen(0.6);
            EXPECT_NEAR(amplitudeAt(between(heard, 0.0, 0.2), 400.0), 0.25, 0.01);
            // Starts at 0.41 and not 0.4, to keep the seam at the end of the file out of the
            // measurement.
            EXPECT_NEAR(amplitudeAt(between(heard, 0.41, 0.6), row.laterHertz),
                        row.loop ? 0.25 : 0.0, 0.01);

            Audio::stopSound(playing);
            run(0.01);
            EXPECT_EQ(peak(listen(0.1)), 0.0);
        }
    }
}

TEST_F(AudioTest, ASoundCanBeLoadedBeforeInitButNothingPlays) {
    std::optional<host::Sound> refused = audio.playSound("two.ogg");
    // Stopping accepts an empty optional, so callers need not check what playSound returned.
    EXPECT_FALSE(refused);
    Audio::stopSound(refused);
    std::optional<host::Sound> loaded = audio.loadSound("two.ogg");
    ASSERT_TRUE(loaded);

    audio.init(44100);
    // Neither loading nor the later init starts the sound; it waits for play().
    EXPECT_EQ(peak(listen(0.1)), 0.0);
    loaded->play();
    EXPECT_NEAR(amplitudeAt(listen(0.2), 400.0), 0.25, 0.01);
}

TEST_F(AudioTest, AFileThatIsNotThereGivesASoundAndNoPathGivesNone) {
    audio.init();
    // A missing file is logged but still yields a sound object, so a returned sound does not prove
    // that there is something to hear.
    EXPECT_TRUE(audio.playSound("none.ogg", true));
    EXPECT_TRUE(logged("Linux/Audio/none.ogg"));
    EXPECT_FALSE(audio.playSound(std::nullopt));
    EXPECT_FALSE(audio.loadSound(std::nullopt));
}

TEST_F(AudioTest, SaysWhenTheHostHasNoPlayer) {
    Audio without(file, core.log, nullptr);
    without.init();
    EXPECT_FALSE(without.playSound("two.ogg"));
    EXPECT_FALSE(without.loadSound("two.ogg"));
    // Three calls without a player leave one error line in total.
    EXPECT_EQ(lines, std::vector<std::string>{"ERROR: SoundPlayer does not exist"});
}

}  // namespace
}  // namespace lumenfold::CVCommon
