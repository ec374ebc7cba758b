/*
 * Writes samples as they come and fills in the header from the byte count so far. The header is
 * written by flush alone, so a flush has to come before the first write to make room for its 44
 * bytes. Later ones renew the sizes in place, and writing can go on after each.
 */
#include "playtest/WavWriter.h"

#include <algorithm>
#include <cmath>

namespace lumenfold::playtest {
namespace {

constexpr int kChannels = 2;
constexpr int kSampleSize = 2;
constexpr int kFrameSize = kChannels * kSampleSize;
constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kFormatSize = 16;
/// The bytes between the size of the whole file and the samples.
constexpr std::uint32_t kHeaderRest = 36;

}  // namespace

WavWriter::WavWriter(std::string path) : mPath(std::move(path)), mFile(mPath, std::ios::binary) {}

void WavWriter::write(std::span<const host::Frame> frames) {
    for (const host::Frame& frame : frames) {
        for (const float sample : {frame.left, frame.right}) {
            // Clamping keeps loud samples from wrapping round in 16 bits: 1.5 becomes 32767, and
            // -1.0 becomes -32767.
            writeNumber(std::lround(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX), kSampleSize);
        }
        mDataSize += kFrameSize;
    }
}

Result<> WavWriter::flush() {
    mFile.seekp(0) << "RIFF";
    writeNumber(kHeaderRest + mDataSize, 4);
    mFile << "WAVEfmt ";
    writeNumber(kFormatSize, 4);
    writeNumber(kPcm, 2);
    writeNumber(kChannels, 2);
    writeNumber(host::kSampleRate, 4);
    writeNumber(host::kSampleRate * kFrameSize, 4);
    writeNumber(kFrameSize, 2);
    writeNumber(kSampleSize * 8, 2);
    mFile << "data";
    writeNumber(mDataSize, 4);
    // Back to the end, or the next samples would overwrite the earliest ones.
    mFile.seekp(0, std::ios::end).flush();
    return mFile ? Result<>() : Failure{"cannot write " + mPath};
}

// Lowest byte first, as WAV requires. A negative sample works too: -32767 arrives as 0xFFFF8001,
// and its low two bytes go out as 01 80.
void WavWriter::writeNumber(std::uint32_t number, int bytes) {
    for (int i = 0; i < bytes; ++i, number >>= 8U) {
        mFile.put(static_cast<char>(number & 0xFFU));
    }
}

}  // namespace lumenfold::playtest
