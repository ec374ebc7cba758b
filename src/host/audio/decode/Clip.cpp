/*
 * Decodes a whole file into memory, block by block through a buffer on the stack, and packs each
 * float sample into 16 bits. A failure at any block gives up the whole clip and returns the
 * reason.
 */
#include "host/audio/decode/Clip.h"

#include <array>
#include <limits>

#include "host/audio/decode/VorbisFile.h"

namespace lumenfold::host {
namespace {

/// A file only claims its length, so the claim must not decide how much memory is taken.
constexpr std::int64_t kMaxFrames = std::int64_t{10} * 60 * kSampleRate;

}  // namespace

Clip::PackedFrame Clip::PackedFrame::of(Frame frame) {
    const auto pack = [](float sample) {
        constexpr float kMost = std::numeric_limits<std::int16_t>::max();
        // The clamp must come before the cast, as a value beyond 16 bits would not survive it: 0.5
        // becomes 8192, while 2.5 would be 40960 and is held at 32767.
        return static_cast<std::int16_t>(
            std::lrint(std::clamp(sample * kFullScale, -kMost, kMost)));
    };
    return {pack(frame.left), pack(frame.right)};
}

Result<Clip> Clip::load(const std::string& systemPath) {
    Result<VorbisFile> file = VorbisFile::open(systemPath);
    if (!file) {
        return file.failure();
    }
    if (file->length() > kMaxFrames) {
        return Failure{"it is too long to be held in memory"};
    }
    Clip clip{std::vector<PackedFrame>(file->length()), file->sampleRate()};
    std::array<Frame, kMaxBlockFrames> buffer;
    for (std::span rest(clip.frames); !rest.empty();) {
        const std::span block(buffer.data(), std::min(rest.size(), buffer.size()));
        if (const Result<> decoded = file->read(block); !decoded) {
            return decoded.failure();
        }
        std::ranges::transform(block, rest.begin(), PackedFrame::of);
        rest = rest.subspan(block.size());
    }
    return clip;
}

}  // namespace lumenfold::host
