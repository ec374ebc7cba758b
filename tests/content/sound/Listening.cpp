/*
 * Decodes and measures sounds for the content tests. Brightness and the check for gaps both rest
 * on level(), and the measures are meant for sounds that hold samples: an empty one has no mean
 * and no first frame.
 */
#include "content/sound/Listening.h"

#include <cmath>
#include <stdexcept>

#include <ebur128.h>
#include <gtest/gtest.h>

#include "host/audio/decode/VorbisFile.h"

namespace lumenfold::content {

test::Samples decode(const Path& file) {
    auto vorbis = host::VorbisFile::open(file.string());
    // A file that did not open gives an empty buffer, and the test below stops at `!vorbis` before
    // it uses the pointer.
    test::Samples sound(vorbis ? vorbis->length() : 0);
    if (!vorbis || vorbis->sampleRate() != host::kSampleRate || !vorbis->read(sound)) {
        throw std::runtime_error(file.string() + " is not Ogg Vorbis at 48 kHz");
    }
    return sound;
}

double level(Sound sound) {
    double sum = 0.0;
    for (const host::Frame frame : sound) {
        sum += frame.left * frame.left + frame.right * frame.right;
    }
    // Halved for the two ears: a steady 0.1 in both gives -20. Pure silence gives minus infinity.
    return 10.0 * std::log10(sum / (2.0 * static_cast<double>(sound.size())));
}

double brightness(Sound sound) {
    test::Samples steps;
    for (std::size_t i = 1; i < sound.size(); ++i) {
        steps.push_back(sound[i] - sound[i - 1]);
    }
    return level(steps) - level(sound);
}

double truePeak(Sound sound) {
    ebur128_state* meter = ebur128_init(2, host::kSampleRate, EBUR128_MODE_TRUE_PEAK);
    // The meter reads interleaved floats, so a Frame must be left and right with nothing between.
    // The count is in frames.
    ebur128_add_frames_float(meter, &sound.front().left, sound.size());
    double left = 0.0;
    double right = 0.0;
    ebur128_true_peak(meter, 0, &left);
    ebur128_true_peak(meter, 1, &right);
    ebur128_destroy(&meter);
    return 20.0 * std::log10(std::max(left, right));
}

void expectCleanJoin(Sound before, Sound after) {
    // The step across the join is no steeper than those that lead up to it, but for the noise of
    // two separate encodings.
    constexpr double kEncoderNoise = 0.02;
    const test::Samples across{before.back(), after.front()};
    EXPECT_LE(test::steepestStep(across),
              1.5 * test::steepestStep(before.last(host::toFrames(0.001))) + kEncoderNoise);

    const std::size_t moment = host::toFrames(0.01);
    EXPECT_GT(level(before.last(moment)), -55.0);
    EXPECT_GT(level(after.first(moment)), -55.0);
}

}  // namespace lumenfold::content
