#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

#include "base/Result.h"
#include "host/audio/Format.h"

namespace lumenfold::playtest {

/// Writes mixed sound to a 16-bit stereo WAV file as it comes.
class WavWriter {
public:
    explicit WavWriter(std::string path);

    void write(std::span<const host::Frame> frames);
    /// Makes the file whole as far as it goes, and tells whether all of it was written.
    Result<> flush();

private:
    void writeNumber(std::uint32_t number, int bytes);

    std::string mPath;
    std::ofstream mFile;
    std::uint32_t mDataSize = 0;
};

}  // namespace lumenfold::playtest
