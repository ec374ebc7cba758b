/*
 * Encodes stereo sound into an Ogg Vorbis file held in memory. Samples pass through libvorbis as
 * analysis blocks, become packets, and are gathered by libogg into pages whose bytes are appended
 * to one string. The headers are written on construction, then the sound goes in by pieces, and an
 * empty write must come last, before the bytes are taken.
 */
#include "builder/sound/Vorbis.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace lumenfold::content {
namespace {

/// About 190 kbit/s: the lowest setting at which the encoder keeps the two channels apart.
constexpr float kQuality = 0.6F;
/// Usually drawn at random, which would make every build differ.
constexpr int kStreamSerial = 128;
// Limits the buffer requested at a time. A sound of 10000 frames goes in as 4096, 4096 and 1808,
// followed by the empty write.
constexpr std::size_t kFramesPerWrite = 4096;

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&mInfo);
        if (vorbis_encode_init_vbr(&mInfo, 2, kSampleRate, kQuality) != 0) {
            throw std::logic_error("the Vorbis encoder refuses its settings");
        }
        vorbis_analysis_init(&mState, &mInfo);
        vorbis_block_init(&mState, &mBlock);
        ogg_stream_init(&mStream, kStreamSerial);
        writeHeaders();
    }

    // The libvorbis structures point to one another and own heap memory; a copy would point into
    // the old object and free the same memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        // The block refers to the state and the state to the info, so they are cleared in the
        // reverse of the order in which they were set up.
        ogg_stream_clear(&mStream);
        vorbis_block_clear(&mBlock);
        vorbis_dsp_clear(&mState);
        vorbis_info_clear(&mInfo);
    }

    /// Writing no frames ends the stream.
    void write(std::span<const Frame> frames) {
        // The buffer belongs to libvorbis and has one array per channel, so the interleaved frames
        // are split here.
        float** channels = vorbis_analysis_buffer(&mState, static_cast<int>(frames.size()));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            channels[0][i] = frames[i].left;
            channels[1][i] = frames[i].right;
        }
        // A count of 0 tells libvorbis that the stream is over, which lets the loop below drain
        // the remaining blocks.
        vorbis_analysis_wrote(&mState, static_cast<int>(frames.size()));
        // The encoder holds samples back until a block is complete, so one write may yield no
        // block or several.
        while (vorbis_analysis_blockout(&mState, &mBlock) == 1) {
            vorbis_analysis(&mBlock, nullptr);
            vorbis_bitrate_addblock(&mBlock);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&mState, &packet) == 1;) {
                ogg_stream_packetin(&mStream, &packet);
            }
        }
        // Only full pages are taken here; a partly filled one waits for later writes. The packet
        // that ends the stream releases the last page even if it is short.
        writePages(ogg_stream_pageout);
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
        writePages(ogg_stream_flush);
    }

    // `nextPage` decides when a page is due: `ogg_stream_pageout` waits for a full one,
    // `ogg_stream_flush` forces out what is there. The page points into the stream's own buffers,
    // so its bytes are copied before the next call.
    void writePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&mStream, &page) != 0;) {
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

std::string encodeVorbis(std::span<const Frame> sound) {
    Encoder encoder;
    for (std::size_t at = 0; at < sound.size(); at += kFramesPerWrite) {
        encoder.write(sound.subspan(at, std::min(kFramesPerWrite, sound.size() - at)));
    }
    encoder.write({});
    return encoder.bytes();
}

}  // namespace lumenfold::content
