/*
 * Decodes DDS files into RGBA images of one byte per channel. The header gives the size, for which
 * the image is allocated first, and then a flag sends the data either to the block decoder or to
 * the one for plain pixels. Compressed blocks of 4 by 4 pixels are unpacked one at a time, colours
 * before alphas, and copied into place. Both paths write into the same preallocated image and
 * ignore data after the largest level.
 */
#include "host/render/image/Dds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "host/render/image/ImageLimits.h"

namespace lumenfold::host {
namespace {

// Where the fields of the header lie, in bytes from the start of the file.
constexpr std::size_t kHeightAt = 12;
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kFormatFlagsAt = 80;
constexpr std::size_t kFormatCodeAt = 84;
constexpr std::size_t kBitCountAt = 88;
constexpr std::size_t kChannelMasksAt = 92;
constexpr std::size_t kHeaderSize = 128;

// The flags of the pixel format.
constexpr std::uint32_t kHasAlpha = 0x1;
constexpr std::uint32_t kAlphaOnly = 0x2;
constexpr std::uint32_t kHasFormatCode = 0x4;
constexpr std::uint32_t kLuminance = 0x20000;

constexpr std::size_t kBlockSide = 4;
/// The bytes of a block's colours, and of its alphas where it has those.
constexpr std::size_t kHalfBlockSize = 8;
constexpr std::size_t kAlpha = 3;

using Pixel = std::array<std::uint8_t, kBytesPerPixel>;
using Block = std::array<Pixel, kBlockSide * kBlockSide>;

/// What a pixel holds in the channels that a file of plain pixels leaves out: no colour, and full
/// opacity.
constexpr Pixel kMissingChannels{0, 0, 0, 255};

enum class BlockFormat { Dxt1, Dxt3, Dxt5 };

// Takes at most eight bytes, since more would shift past the 64 bits. The cast to an unsigned byte
// keeps values from 0x80 up from being read as negative. The bytes 34 12 give 0x1234.
std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        number |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
    }
    return number;
}

std::uint32_t headerField(std::string_view file, std::size_t offset) {
    return static_cast<std::uint32_t>(littleEndian(file.substr(offset, 4)));
}

/// The bits of `pixel` under `mask`, which has some, stretched to a byte.
std::uint8_t channel(std::uint64_t pixel, std::uint32_t mask) {
    const int shift = std::countr_zero(mask);
    const std::uint64_t largest = mask >> shift;
    // Adding half the divisor rounds to the nearest value. For the mask 0x07E0 the largest value
    // is 63, so 32 becomes (32 * 255 + 31) / 63 = 130. The 64-bit product has room even for a mask
    // of all 32 bits.
    return static_cast<std::uint8_t>((((pixel & mask) >> shift) * 255 + largest / 2) / largest);
}

/// The value `step` of `steps` equal steps from one end to the other.
std::uint8_t between(unsigned from, unsigned to, unsigned step, unsigned steps) {
    // Rounds down. Step 1 of 3 from 0 to 255 gives (0 * 2 + 255 * 1) / 3 = 85.
    return static_cast<std::uint8_t>((from * (steps - step) + to * step) / steps);
}

Pixel between(Pixel from, Pixel to, unsigned step, unsigned steps) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        from[i] = between(from[i], to[i], step, steps);
    }
    return from;
}

Block decodeColors(std::string_view bytes, BlockFormat format) {
    const auto expand = [](std::uint64_t rgb565) {
        return Pixel{channel(rgb565, 0xF800), channel(rgb565, 0x07E0), channel(rgb565, 0x001F),
                     255};
    };
    const std::uint64_t first = littleEndian(bytes.substr(0, 2));
    const std::uint64_t second = littleEndian(bytes.substr(2, 2));
    // The other two entries start as zeroes. Where the fourth is not computed below, it stays that
    // way and is the transparent colour.
    std::array<Pixel, 4> palette{expand(first), expand(second)};
    // This compares the packed numbers, not the expanded colours. Only DXT1 reads a mode from
    // their order; the other formats have alphas of their own and use four colours either way.
    if (format == BlockFormat::Dxt1 && first <= second) {
        // In this order the ends ask for one colour between them, and a transparent one.
        palette[2] = between(palette[0], palette[1], 1, 2);
    } else {
        palette[2] = between(palette[0], palette[1], 1, 3);
        palette[3] = between(palette[0], palette[1], 2, 3);
    }

    Block block;
    // Two bits for each of the 16 pixels, lowest bits first, row by row from the top left. If the
    // lowest four bits are 1101, the first pixel takes entry 1 and the second entry 3.
    std::uint64_t choices = littleEndian(bytes.substr(4, 4));
    for (Pixel& pixel : block) {
        pixel = palette[choices & 0x3U];
        choices >>= 2U;
    }
    return block;
}

void decodeExplicitAlphas(std::string_view bytes, Block& block) {
    std::uint64_t alphas = littleEndian(bytes);
    for (Pixel& pixel : block) {
        // Four bits a pixel, so 15 becomes 255 and 8 becomes (8 * 255 + 7) / 15 = 136.
        pixel[kAlpha] = channel(alphas, 0xF);
        alphas >>= 4U;
    }
}

void decodeInterpolatedAlphas(std::string_view bytes, Block& block) {
    const auto first = static_cast<std::uint8_t>(bytes[0]);
    const auto second = static_cast<std::uint8_t>(bytes[1]);
    // With five steps the last two entries stay none and full.
    std::array<std::uint8_t, 8> palette{first, second, 0, 0, 0, 0, 0, 255};
    // The order of the ends chooses the mode. Seven steps fill entries 2 to 7, five only entries 2
    // to 5. With ends 200 and 60 there are seven, and entry 2 is (200 * 6 + 60 * 1) / 7 = 180.
    const unsigned steps = first > second ? 7 : 5;
    for (unsigned step = 1; step < steps; ++step) {
        palette[step + 1] = between(first, second, step, steps);
    }

    // The six bytes after the two ends hold three bits for each of the 16 pixels.
    std::uint64_t choices = littleEndian(bytes.substr(2));
    for (Pixel& pixel : block) {
        pixel[kAlpha] = palette[choices & 0x7U];
        choices >>= 3U;
    }
}

Block decodeBlock(std::string_view bytes, BlockFormat format) {
    // The colours are the last eight bytes, which for DXT1 are the whole block. They are decoded
    // first because that sets the alphas too, which DXT3 and DXT5 then overwrite.
    Block block = decodeColors(bytes.substr(bytes.size() - kHalfBlockSize), format);
    if (format == BlockFormat::Dxt3) {
        decodeExplicitAlphas(bytes.substr(0, kHalfBlockSize), block);
    } else if (format == BlockFormat::Dxt5) {
        decodeInterpolatedAlphas(bytes.substr(0, kHalfBlockSize), block);
    }
    return block;
}

Failure cutShort() {
    return {"the DDS file is cut short"};
}

Result<> decodeBlocks(std::string_view data, BlockFormat format, Image& image) {
    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    const std::size_t blockSize = format == BlockFormat::Dxt1 ? kHalfBlockSize : 2 * kHalfBlockSize;
    for (std::size_t top = 0; top < height; top += kBlockSide) {
        // Blocks are stored whole, so a side that is no multiple of four takes one more: an image
        // of 5 by 5 pixels has four blocks.
        for (std::size_t left = 0; left < width; left += kBlockSide) {
            if (data.size() < blockSize) {
                return cutShort();
            }
            const Block block = decodeBlock(data.substr(0, blockSize), format);
            data.remove_prefix(blockSize);
            for (std::size_t i = 0; i < block.size(); ++i) {
                const std::size_t x = left + i % kBlockSide;
                const std::size_t y = top + i / kBlockSide;
                // Skips the padding of blocks that reach over the right or bottom edge. Without
                // the test for the width, such pixels would land in the next row.
                if (x < width && y < height) {
                    std::ranges::copy(block[i], &image.pixels[(y * width + x) * kBytesPerPixel]);
                }
            }
        }
    }
    return {};
}

Result<> decodeCompressed(std::string_view file, Image& image) {
    const std::string_view code = file.substr(kFormatCodeAt, 4);
    const std::string_view data = file.substr(kHeaderSize);
    if (code == "DXT1") {
        return decodeBlocks(data, BlockFormat::Dxt1, image);
    }
    if (code == "DXT3") {
        return decodeBlocks(data, BlockFormat::Dxt3, image);
    }
    if (code == "DXT5") {
        return decodeBlocks(data, BlockFormat::Dxt5, image);
    }
    return Failure{"the DDS file's compression is not supported"};
}

Result<> decodePlain(std::string_view file, Image& image) {
    const std::uint32_t bits = headerField(file, kBitCountAt);
    // Only whole bytes, at most four, so that a pixel fits the 32-bit masks.
    if (bits == 0 || bits > 32 || bits % 8 != 0) {
        return Failure{"the DDS file's pixel size is not supported"};
    }
    const std::size_t pixelSize = bits / 8;
    const std::size_t pixelCount = image.pixels.size() / kBytesPerPixel;
    const std::string_view data = file.substr(kHeaderSize);
    // Rows are read as following each other without padding. The product stays small, because the
    // image has already passed the size limit.
    if (data.size() < pixelCount * pixelSize) {
        return cutShort();
    }

    const std::uint32_t flags = headerField(file, kFormatFlagsAt);
    std::array<std::uint32_t, kBytesPerPixel> masks{};
    for (std::size_t i = 0; i < masks.size(); ++i) {
        masks[i] = headerField(file, kChannelMasksAt + 4 * i);
    }
    if ((flags & kLuminance) != 0) {
        // Luminance files describe their single channel in the first mask; using it for all three
        // colours gives grey.
        masks[1] = masks[2] = masks[0];
    }
    if ((flags & (kHasAlpha | kAlphaOnly)) == 0) {
        // Without either flag the alpha mask is ignored, whatever it holds, and the pixels become
        // opaque.
        masks[kAlpha] = 0;
    }

    for (std::size_t index = 0; index < pixelCount; ++index) {
        const std::uint64_t pixel = littleEndian(data.substr(index * pixelSize, pixelSize));
        for (std::size_t i = 0; i < masks.size(); ++i) {
            // The test for zero is also what keeps `channel` from dividing by zero.
            image.pixels[index * kBytesPerPixel + i] =
                masks[i] != 0 ? channel(pixel, masks[i]) : kMissingChannels[i];
        }
    }
    return {};
}

}  // namespace

bool isDds(std::string_view bytes) {
    return bytes.starts_with("DDS ");
}

Result<Image> decodeDds(std::string_view bytes) {
    // The fields are read without checks of their own, up to the end of the last mask at byte 108,
    // so the whole header has to be there first.
    if (bytes.size() < kHeaderSize) {
        return cutShort();
    }
    Result<Image> image =
        allocateImage(headerField(bytes, kWidthAt), headerField(bytes, kHeightAt));
    if (!image) {
        return image;
    }
    const bool compressed = (headerField(bytes, kFormatFlagsAt) & kHasFormatCode) != 0;
    const Result<> decoded =
        compressed ? decodeCompressed(bytes, *image) : decodePlain(bytes, *image);
    if (!decoded) {
        return decoded.failure();
    }
    return image;
}

}  // namespace lumenfold::host
