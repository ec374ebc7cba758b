/*
 * Opens Ogg Vorbis files through vorbisfile and decodes them to stereo frames. A file is handed
 * out only after `inspect` has passed it, so `read` can count on one or two channels.
 */
#include "host/audio/decode/VorbisFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <system_error>

#include <vorbis/vorbisfile.h>

namespace lumenfold::host {
namespace {

constexpr const char* kDamaged = "the file is damaged";

/// A lossy codec overshoots full scale a little. Anything far beyond it comes from a bad file, and
/// would poison the state of the filters.
float sanitize(float sample) {
    constexpr float kLimit = 4.0F;
    // A NaN fails this comparison and becomes 0 too; testing for samples above the limit instead
    // would let it through.
    return std::abs(sample) <= kLimit ? sample : 0.0F;
}

}  // namespace

void VorbisFile::Closer::operator()(OggVorbis_File* file) const {
    ov_clear(file);
    delete file;
}

Result<VorbisFile> VorbisFile::open(const std::string& systemPath) {
    VorbisFile file;
    // The braces zero the struct, because the closer clears it even when `ov_fopen` fails before
    // filling it in.
    file.mFile.reset(new OggVorbis_File{});
    const int status = ov_fopen(systemPath.c_str(), file.mFile.get());
    // This status means that the file itself could not be opened, so the reason is in `errno`.
    if (status == OV_FALSE) {
        return Failure{std::generic_category().message(errno)};
    }
    if (status != 0) {
        return Failure{"it is not Ogg Vorbis"};
    }
    if (const Result<> inspected = file.inspect(); !inspected) {
        return inspected.failure();
    }
    return file;
}

Result<> VorbisFile::inspect() {
    const vorbis_info* info = ov_info(mFile.get(), -1);
    if (ov_streams(mFile.get()) != 1 || info->channels > 2) {
        return Failure{"it is not one stream of mono or stereo"};
    }
    mSampleRate = static_cast<int>(info->rate);
    mChannels = info->channels;
    mLength = ov_pcm_total(mFile.get(), -1);
    if (mLength <= 0 || mSampleRate <= 0) {
        return Failure{"it holds no sound"};
    }

    // A file that is cut short looks like a shorter one, but its last page lacks the closing mark.
    Frame last;
    // The mark is known only once the last page has been read, so the seek and the read must come
    // before the test.
    if (!seek(mLength - 1) || !read({&last, 1}) || mFile->os.e_o_s == 0) {
        return Failure{"the file is cut short"};
    }
    // The check has left the position at the end, while callers begin reading at frame 0.
    return seek(0);
}

Result<> VorbisFile::read(std::span<Frame> frames) {
    constexpr std::size_t kMostAtOnce = 4096;
    while (!frames.empty()) {
        float** channels = nullptr;
        const int wanted = static_cast<int>(std::min(frames.size(), kMostAtOnce));
        // It may give fewer frames than wanted, so the loop asks again for the rest.
        const long count = ov_read_float(mFile.get(), &channels, wanted, nullptr);
        // 0 means the end of the file, which is a failure here because callers stay within the
        // length.
        if (count <= 0) {
            return Failure{kDamaged};
        }
        const float* left = channels[0];
        // For mono this is channel 0 again, so both sides are the same.
        const float* right = channels[mChannels - 1];
        for (long i = 0; i < count; ++i) {
            frames[i] = {sanitize(left[i]), sanitize(right[i])};
        }
        frames = frames.subspan(count);
    }
    return {};
}

Result<> VorbisFile::seek(std::int64_t frame) {
    if (ov_pcm_seek(mFile.get(), frame) != 0) {
        return Failure{kDamaged};
    }
    return {};
}

}  // namespace lumenfold::host
