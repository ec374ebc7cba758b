/*
 * Plays encoded sounds through a section queue and checks what comes out, either sample for sample
 * or by the strength of a tone. A test writes files into its rig, queues them by path and moves
 * time on with `run`, or with `listen` where it needs the samples. Changes to the queue come
 * between these calls. The filter tests share `steered`, which records the same stretch of the
 * same sound, so that two recordings can be compared exactly.
 */
#include "host/audio/SectionQueue.h"

#include <cmath>

#include <gmock/gmock.h>

#include "host/audio/dsp/Limiter.h"
#include "support/audio/TestSound.h"

namespace lumenfold::host {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

// The limiter holds the sound back by this many frames, so an exact expectation has to begin with
// as much silence.
const Samples kLatency(Limiter::kDelayFrames);

/// Writes a section file and returns the samples that it decodes to.
Samples writeSection(const TestSound& rig, const std::string& path, const Samples& sound) {
    // Vorbis does not give back the very samples that went in, so the comparison needs the decoded
    // file and not `sound`.
    rig.write(path, oggVorbis(sound));
    return test::decodeFile(rig.core.files.resolve(path));
}

TEST(SectionQueueTest, JoinsSectionsSampleForSampleAtAnyBlockSize) {
    for (const std::size_t blockFrames : {1, 37, 64, 480, 512}) {
        SCOPED_TRACE(blockFrames);
        TestSound rig(blockFrames);
        rig.loadEvents("");
        // Longer than a stream's ring, shorter than a block, and ending on a block's last frame.
        const Samples first = writeSection(rig, "a", noise(toSeconds(40001)));
        const Samples second = writeSection(rig, "b", noise(toSeconds(300)));
        const Samples third = writeSection(rig, "c", noise(toSeconds(659)));
        // 40001 + 300 + 659 = 40960 frames, which is 80 blocks of 512 or 640 of 64. The section
        // after that must begin with the next block, without a gap.
        ASSERT_EQ(first.size() + second.size() + third.size(), 80 * 512);
        for (const char* path : {"a", "b", "c", "b"}) {
            // The length given is 0.0, yet the whole files are expected: a file that can be read
            // counts by its own length.
            rig.queue.add(path, 0.0);
        }

        Samples expected = joined({kLatency, first, second, third, second});
        expected.resize(kSampleRate);
        EXPECT_TRUE(rig.listen(1.0) == expected);
        EXPECT_EQ(rig.queue.count(), 0);
    }
}

struct QueueTest : testing::Test, TestSound {
    QueueTest() {
        loadEvents("");
        write("low", oggVorbis(tone(100.0, 1.0)));
        write("high", oggVorbis(tone(200.0, 2.0)));
    }
};

TEST_F(QueueTest, CountsTheTimeLeftOfTheCurrentFile) {
    // The lengths given here do not match the files. After 0.25 s of `low`, 1.0 - 0.25 = 0.75 s
    // are left, not 6.75.
    queue.add("low", 7.0);
    queue.add("high", 7.0);
    run(0.25);
    EXPECT_EQ(queue.count(), 2);
    EXPECT_EQ(queue.currentPath(), "low");
    EXPECT_EQ(queue.timeRemaining(), 0.75);

    run(0.75);
    EXPECT_EQ(queue.count(), 1);
    EXPECT_EQ(queue.currentPath(), "high");
    EXPECT_EQ(queue.timeRemaining(), 2.0);

    run(2.0);
    EXPECT_EQ(queue.count(), 0);
    EXPECT_EQ(queue.timeRemaining(), 0.0);
}

TEST_F(QueueTest, TrimKeepsOnlyTheCurrentSection) {
    queue.add("low", 1.0);
    queue.add("high", 2.0);
    queue.add("high", 2.0);
    queue.trim();
    EXPECT_EQ(queue.count(), 1);

    const Samples heard = listen(1.5);
    EXPECT_NEAR(amplitudeAt(between(heard, 0.0, 1.0), 100.0), 0.25, 0.01);
    EXPECT_EQ(peak(between(heard, 1.01, 1.5)), 0.0);
}

// At 100 Hz, 0.2025 s are 20.25 periods, a quarter past a zero crossing, where a hard cut would
// jump by the full 0.25.
TEST_F(QueueTest, PausesResumesAndFlushesWithoutAClick) {
    queue.add("low", 1.0);
    queue.add("low", 1.0);
    // Each change comes on a crest of the wave.
    const Samples before = listen(0.2025);
    queue.setPaused(true);
    const Samples paused = listen(5.0);
    EXPECT_EQ(peak(between(paused, 0.01, 5.0)), 0.0);
    // Besides the 0.2025 s heard before the pause, about 5 ms went by as the sound faded: 1 -
    // 0.2025 - 0.005 = 0.7925. The pause itself uses up nothing.
    EXPECT_NEAR(queue.timeRemaining(), 0.7925, 0.001);

    queue.setPaused(false);
    const Samples resumed = listen(0.2);
    EXPECT_NEAR(amplitudeAt(resumed, 100.0), 0.25, 0.01);

    queue.flush();
    EXPECT_EQ(queue.count(), 0);
    queue.add("high", 2.0);
    const Samples replaced = listen(0.2);
    EXPECT_NEAR(amplitudeAt(replaced, 200.0), 0.25, 0.01);
    EXPECT_LT(amplitudeAt(replaced, 100.0), 0.005);

    EXPECT_LT(steepestStep(joined({before, paused, resumed, replaced})), 0.02);
}

TEST_F(QueueTest, ASectionQueuedInAPauseWaitsWholeForItsEnd) {
    queue.add("low", 1.0);
    run(0.2);
    queue.setPaused(true);
    run(0.2);
    queue.flush();
    queue.add("high", 2.0);
    EXPECT_EQ(peak(listen(0.5)), 0.0);
    EXPECT_EQ(queue.timeRemaining(), 2.0);

    queue.setPaused(false);
    // A 200 Hz wave crests after 1.25 ms, so 4 ms are enough to find 0.25 if the section comes in
    // at once and without a slow fade.
    EXPECT_NEAR(peak(listen(0.004)), 0.25, 0.03);
}

TEST(SectionQueueTest, AFileThatCannotBeReadIsSilenceOfItsLengthAndLoggedOnce) {
    const std::string good = oggVorbis(noise(1.0));
    // `nullopt` means that no file is written. The file cut to two thirds still has sound at its
    // start, but none of it may be heard.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"No such file", std::nullopt},
        {"not Ogg Vorbis", ""},
        {"not Ogg Vorbis", std::string(5000, 'x')},
        {"cut short", good.substr(0, good.size() * 2 / 3)},
        {"44100 Hz", oggVorbis(tone(100.0, 1.0), 44100)},
    };
    for (const auto& [reason, content] : cases) {
        SCOPED_TRACE(reason);
        TestSound rig;
        if (content) {
            rig.write("bad", *content);
        }
        // Without a usable file the given length counts. After 2.0 s the first 1.5 s are over and
        // the second section is 0.5 s in, which leaves 1.0. Both share a path, so one complaint is
        // expected for the two.
        rig.queue.add("bad", 1.5);
        rig.queue.add("bad", 1.5);
        EXPECT_EQ(peak(rig.listen(2.0)), 0.0);
        EXPECT_EQ(rig.queue.timeRemaining(), 1.0);
        EXPECT_THAT(rig.complaints(), ElementsAre(AllOf(HasSubstr("bad"), HasSubstr(reason))));
    }
}

TEST(SectionQueueTest, AFileDamagedInTheMiddleKeepsItsLength) {
    TestSound rig;
    std::string file = oggVorbis(noise(2.0));
    file.replace(file.size() / 2, 100, 100, 'x');
    rig.write("bad", file);
    rig.queue.add("bad", 2.0);

    const Samples heard = rig.listen(1.75);
    EXPECT_GT(peak(between(heard, 0.0, 0.5)), 0.1);
    EXPECT_EQ(rig.queue.timeRemaining(), 0.25);
    EXPECT_THAT(rig.complaints(), ElementsAre(HasSubstr("damaged")));
}

/// Half a second of a low and a high tone, once `steer` has had time to take effect.
template <typename Steer>
Samples steered(Steer steer) {
    TestSound rig;
    rig.loadEvents("");
    rig.write("tones", oggVorbis(layered({tone(100.0, 2.0), tone(5000.0, 2.0)})));
    rig.queue.add("tones", 2.0);
    steer(rig);
    // `steer` may have run the rig itself, so this adds just the rest of the first second.
    // Otherwise recordings would start at different places and could not be compared.
    rig.run(1.0 - rig.clock.now());
    return rig.listen(0.5);
}

Samples withParameter(const char* name, double value) {
    return steered([=](TestSound& rig) { rig.queue.setParameter(name, value); });
}

Samples withPan(double pan) {
    return steered([=](TestSound& rig) { rig.queue.setPan(pan); });
}

TEST(QueueFilterTest, TheFiltersTakeAwayOneEndOfTheSpectrum) {
    const Samples dull = withParameter("lowpass", 1.0);
    EXPECT_NEAR(amplitudeAt(dull, 100.0), 0.25, 0.02);
    EXPECT_LT(amplitudeAt(dull, 5000.0), 0.003);
    EXPECT_NEAR(amplitudeAt(withParameter("lowpass", 0.5), 5000.0), 0.08, 0.02);

    const Samples thin = withParameter("highpass", 1.0);
    EXPECT_LT(amplitudeAt(thin, 100.0), 0.005);
    EXPECT_NEAR(amplitudeAt(thin, 5000.0), 0.25, 0.02);
}

TEST(QueueFilterTest, VolumeIsATremoloAndFlangeASweepingNotch) {
    const auto swing = [](const Samples& sound, double hertz) {
        std::vector<double> levels;
        // Windows of 4 ms, or 20 periods at 5000 Hz, overlap by half. Starting before 0.49 keeps
        // the last one within the half second recorded.
        for (double time = 0.0; time < 0.49; time += 0.002) {
            levels.push_back(amplitudeAt(between(sound, time, time + 0.004), hertz));
        }
        return std::ranges::minmax(levels);
    };
    const auto tremolo = swing(withParameter("volume", 0.5), 5000.0);
    EXPECT_NEAR(tremolo.min, 0.125, 0.015);
    EXPECT_NEAR(tremolo.max, 0.25, 0.015);

    const auto flange = swing(withParameter("flange", 1.0), 5000.0);
    EXPECT_LT(flange.min, 0.05);
    EXPECT_GT(flange.max, 0.3);
}

TEST(QueueFilterTest, PanTurnsDownTheFarEar) {
    const Samples right = withPan(1.0);
    EXPECT_LT(amplitudeAt(right, 100.0, &Frame::left), 0.05);
    EXPECT_NEAR(amplitudeAt(right, 100.0, &Frame::right), 0.25, 0.01);
    EXPECT_TRUE(withPan(2.0) == right);
    EXPECT_LT(amplitudeAt(withPan(-2.0), 100.0, &Frame::right), 0.05);
}

TEST(QueueFilterTest, AParameterIsClampedAndLeavesNoTraceAtZero) {
    const Samples plain = steered([](TestSound&) {});
    for (const char* name : {"lowpass", "highpass", "flange", "volume"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(withParameter(name, 2.0) == withParameter(name, 1.0));
        EXPECT_TRUE(withParameter(name, std::nan("")) == plain);
        // The effect works for 0.3 s and has the 0.7 s up to the recording to die away completely.
        EXPECT_TRUE(plain == steered([name](TestSound& rig) {
                        rig.queue.setParameter(name, 1.0);
                        rig.run(0.3);
                        rig.queue.setParameter(name, 0.0);
                    }));
    }
}

TEST_F(QueueTest, ASuddenChangeOfAParameterMakesNoClick) {
    queue.add("low", 1.0);
    Samples heard = listen(0.0525);
    for (const double value : {1.0, 0.0}) {
        for (const char* name : {"lowpass", "highpass", "flange", "volume"}) {
            queue.setParameter(name, value);
            heard = joined({heard, listen(0.1)});
        }
        queue.setPan(value);
    }
    // Eight waits of 0.1 s after the first 0.0525 s make 0.8525 s, within the one second of `low`,
    // so its end does not count as a step.
    EXPECT_LT(steepestStep(between(heard, 0.05, 0.85)), 0.008);
}

}  // namespace
}  // namespace lumenfold::host
