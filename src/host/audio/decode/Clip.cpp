#include "host/audio/decode/Clip.h"

#include "host/audio/decode/VorbisFile.h"

namespace lumenfold::host {
namespace {

/// A file only claims its length, so the claim must not decide how much memory is taken.
constexpr std::int64_t kMaxFrames = std::int64_t{10} * 60 * kSampleRate;

}  // namespace

Result<Clip> Clip::load(const std::string& systemPath) {
    Result<VorbisFile> file = VorbisFile::open(systemPath);
    if (!file) {
        return file.failure();
    }
    if (file->length() > kMaxFrames) {
        return Failure{"it is too long to be held in memory"};
    }
    Clip clip{std::vector<Frame>(file->length()), file->sampleRate()};
    if (const Result<> decoded = file->read(clip.frames); !decoded) {
        return decoded.failure();
    }
    return clip;
}

}  // namespace lumenfold::host
