#include "support/audio/Samples.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

#include "base/Math.h"
#include "base/Random.h"

namespace lumenfold::test {

using host::Frame;

namespace {

class Encoder {
public:
    Encoder(int sampleRate, int channels) {
        vorbis_info_init(&mInfo);
        if (vorbis_encode_init_vbr(&mInfo, channels, sampleRate, 0.5F) != 0) {
            throw std::logic_error("Vorbis has no such format");
        }
        vorbis_analysis_init(&mState, &mInfo);
        vorbis_block_init(&mState, &mBlock);
        ogg_stream_init(&mStream, 1);

        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&mState, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&mStream, &header);
        }
        vorbis_comment_clear(&comment);
        flush();
    }

    ~Encoder() {
        ogg_stream_clear(&mStream);
        vorbis_block_clear(&mBlock);
        vorbis_dsp_clear(&mState);
        vorbis_info_clear(&mInfo);
    }

    /// No frames end the file.
    void write(std::span<const Frame> frames) {
        const int count = static_cast<int>(frames.size());
        float** channels = vorbis_analysis_buffer(&mState, count);
        for (int i = 0; i < count; ++i) {
            channels[mInfo.channels - 1][i] = frames[i].right;
            channels[0][i] = frames[i].left;
        }
        vorbis_analysis_wrote(&mState, count);
        for (ogg_packet packet; vorbis_analysis_blockout(&mState, &mBlock) == 1;) {
            vorbis_analysis(&mBlock, &packet);
            ogg_stream_packetin(&mStream, &packet);
        }
        flush();
    }

    const std::string& bytes() const { return mBytes; }

private:
    void flush() {
        for (ogg_page page; ogg_stream_flush(&mStream, &page) != 0;) {
            mBytes.append(page.header, page.header + page.header_len);
            mBytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info mInfo;
    vorbis_dsp_state mState;
    vorbis_block mBlock;
    ogg_stream_state mStream;
    std::string mBytes;
};

}  // namespace

Samples tone(double hertz, double seconds, double amplitude, int sampleRate) {
    Samples sound(host::toFrames(seconds, sampleRate));
    for (int i = 0; i < std::ssize(sound); ++i) {
        const double sample = amplitude * std::sin(Math::twoPi * hertz * i / sampleRate);
        sound[i] = Frame{1.0F, 1.0F} * static_cast<float>(sample);
    }
    return sound;
}

Samples noise(double seconds, double amplitude) {
    Samples sound(host::toFrames(seconds));
    Random random(sound.size());
    for (Frame& frame : sound) {
        frame.left = static_cast<float>(Math::randomFloat(random, -amplitude, amplitude));
        frame.right = static_cast<float>(Math::randomFloat(random, -amplitude, amplitude));
    }
    return sound;
}

Samples layered(const std::vector<Samples>& sounds) {
    Samples sum;
    for (const Samples& sound : sounds) {
        sum.resize(std::max(sum.size(), sound.size()));
        host::addTo(sum, sound);
    }
    return sum;
}

Samples joined(const std::vector<Samples>& sounds) {
    Samples row;
    for (const Samples& sound : sounds) {
        row.insert(row.end(), sound.begin(), sound.end());
    }
    return row;
}

std::string oggVorbis(const Samples& sound, int sampleRate, int channels) {
    constexpr std::size_t kPageFrames = 8192;
    Encoder encoder(sampleRate, channels);
    for (std::size_t i = 0; i < sound.size(); i += kPageFrames) {
        encoder.write(std::span(sound).subspan(i, std::min(kPageFrames, sound.size() - i)));
    }
    encoder.write({});
    return encoder.bytes();
}

std::span<const Frame> between(const Samples& sound, double from, double to) {
    if (host::toFrames(to) > std::ssize(sound)) {
        throw std::logic_error("the sound is not that long");
    }
    return {sound.begin() + host::toFrames(from), sound.begin() + host::toFrames(to)};
}

double amplitudeAt(std::span<const Frame> sound, double hertz, float Frame::*ear) {
    const auto count = static_cast<double>(sound.size());
    std::complex<double> sum;
    for (int i = 0; i < std::ssize(sound); ++i) {
        const double window = 1.0 - std::cos(Math::twoPi * i / count);
        sum +=
            std::polar(1.0, Math::twoPi * hertz * host::toSeconds(i)) * (window * (sound[i].*ear));
    }
    return 2.0 * std::abs(sum) / count;
}

double peak(std::span<const Frame> sound) {
    float highest = 0.0F;
    for (const Frame frame : sound) {
        highest = std::max({highest, std::abs(frame.left), std::abs(frame.right)});
    }
    return highest;
}

double steepestStep(std::span<const Frame> sound) {
    Samples steps;
    for (std::size_t i = 1; i < sound.size(); ++i) {
        steps.push_back(sound[i] - sound[i - 1]);
    }
    return peak(steps);
}

}  // namespace lumenfold::test
