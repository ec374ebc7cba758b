#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "base/Result.h"
#include "host/audio/Format.h"

struct OggVorbis_File;

namespace lumenfold::host {

/// An open file of mono or stereo Ogg Vorbis, read as stereo.
class VorbisFile {
public:
    /// Fails for a file that is missing, of another kind, empty or cut short.
    static Result<VorbisFile> open(const std::string& systemPath);

    int sampleRate() const { return mSampleRate; }
    /// In frames; never 0.
    std::int64_t length() const { return mLength; }

    /// Decodes exactly as many frames as `frames` holds, which must not reach past the length.
    Result<> read(std::span<Frame> frames);
    Result<> seek(std::int64_t frame);

private:
    struct Closer {
        void operator()(OggVorbis_File* file) const;
    };

    VorbisFile() = default;

    Result<> inspect();

    std::unique_ptr<OggVorbis_File, Closer> mFile;
    int mSampleRate = 0;
    int mChannels = 0;
    std::int64_t mLength = 0;
};

}  // namespace lumenfold::host
