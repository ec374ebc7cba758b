/*
 * Encodes sound of a chosen sample rate and channel count into an Ogg Vorbis file held in memory.
 * Each piece of the sound is analysed into blocks and packets, and the packets that are ready are
 * flushed into pages at once instead of waiting for a full page. The headers are written on
 * construction, and an empty write must end the stream before the bytes are taken.
 */
#include "builder/sound/vorbis/Vorbis.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace lumenfold::content {
namespace {

using host::Frame;

/// About 190 kbit/s: the lowest setting at which the encoder keeps the two channels apart.
constexpr float kQuality = 0.6F;
/// Usually drawn at random, which would make every build differ.
constexpr int kStreamSerial = 128;
// A flush follows each piece of this size, so it sets how often pages end. A sound of 20000 frames
// goes in as 8192, 8192 and 3616.
constexpr std::size_t kFramesPerPage = 8192;

class Encoder {
public:
    Encoder(int sampleRate, int channels) {
        vorbis_info_init(&mInfo);
        // Refuses a combination of rate, channels and quality that libvorbis has no mode for. The
        // exception leaves `encodeVorbis`, which has no other way to report failure.
        if (vorbis_encode_init_vbr(&mInfo, channels, sampleRate, kQuality) != 0) {
            throw std::logic_error("Vorbis has no such format");
        }
        vorbis_analysis_init(&mState, &mInfo);
        vorbis_block_init(&mState, &mBlock);
        ogg_stream_init(&mStream, kStreamSerial);
        writeHeaders();
    }

    // The libvorbis structures point to one another and own heap memory, so a copy would end in
    // freeing the same memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        // Reverse order of the set-up: the info goes last because the state refers to it.
        ogg_stream_clear(&mStream);
        vorbis_block_clear(&mBlock);
        vorbis_dsp_clear(&mState);
        vorbis_info_clear(&mInfo);
    }

    /// Writing no frames ends the stream.
    void write(std::span<const Frame> frames) {
        float** channels = vorbis_analysis_buffer(&mState, static_cast<int>(frames.size()));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // The right channel is written first on purpose. With two channels the indexes are 1
            // and 0; with one channel both are 0, so the left sample overwrites the right and is
            // the one that stays.
            channels[mInfo.channels - 1][i] = frames[i].right;
            channels[0][i] = frames[i].left;
        }
        vorbis_analysis_wrote(&mState, static_cast<int>(frames.size()));
        // Samples that don't yet fill a block stay in the encoder and come out with a later write,
        // or with the empty one.
        while (vorbis_analysis_blockout(&mState, &mBlock) == 1) {
            vorbis_analysis(&mBlock, nullptr);
            vorbis_bitrate_addblock(&mBlock);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&mState, &packet) == 1;) {
                ogg_stream_packetin(&mStream, &packet);
            }
        }
        endPage();
    }

    const std::string& bytes() const { return mBytes; }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&mState, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&mStream, &header);
        }
        vorbis_comment_clear(&comment);
        // The sound must begin on a page of its own.
        endPage();
    }

    // Forces the waiting packets out even if they don't fill a page. It loops because they may
    // need more than one page, and copies each page before the next call reuses the stream's
    // buffers.
    void endPage() {
        for (ogg_page page; ogg_stream_flush(&mStream, &page) != 0;) {
            mBytes.append(page.header, page.header + page.header_len);
            mBytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info mInfo{};
    vorbis_dsp_state mState{};
    vorbis_block mBlock{};
    ogg_stream_state mStream{};
    std::string mBytes;
};

}  // namespace

std::string encodeVorbis(std::span<const Frame> sound, int sampleRate, int channels) {
    Encoder encoder(sampleRate, channels);
    for (std::size_t at = 0; at < sound.size(); at += kFramesPerPage) {
        encoder.write(sound.subspan(at, std::min(kFramesPerPage, sound.size() - at)));
    }
    // Without this the encoder would keep its last samples and the stream would have no end mark.
    encoder.write({});
    return encoder.bytes();
}

}  // namespace lumenfold::content
