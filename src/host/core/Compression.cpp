/*
 * Packs and unpacks whole byte strings in memory with zlib. Both directions point a stream at the
 * caller's bytes, let `makeRoom` grow the output, and leave the stream's state to a
 * `StreamCloser`, which frees it on every way out, exceptions included. Packing is one call into a
 * buffer of the largest size it can need; unpacking goes in steps, so that memory follows the real
 * output and ends at the limit.
 */
#include "host/core/Compression.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace lumenfold::host {
namespace {

constexpr int kDefaultMemoryLevel = 8;
constexpr std::size_t kInflateStep = 64 * 1024;

int windowBits(Wrapper wrapper) {
    // zlib takes 16 on top of the window bits as the sign for a gzip wrapper: 15 + 16 = 31.
    return wrapper == Wrapper::Gzip ? MAX_WBITS + 16 : MAX_WBITS;
}

z_stream streamReading(std::string_view data) {
    // `avail_in` is a `uInt`, so the cast below would silently cut a longer input.
    if (data.size() > std::numeric_limits<uInt>::max()) {
        throw std::logic_error("too much data for one stream");
    }
    return {.next_in = reinterpret_cast<const Bytef*>(data.data()),
            .avail_in = static_cast<uInt>(data.size())};
}

/// Lengthens `output` and lets the stream write into the new room.
void makeRoom(z_stream& stream, std::string& output, std::size_t room) {
    // Growing the string may move it, so the write position is worked out again from `total_out`.
    output.resize(stream.total_out + room);
    stream.next_out = reinterpret_cast<Bytef*>(output.data()) + stream.total_out;
    stream.avail_out = static_cast<uInt>(room);
}

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

}  // namespace

std::string deflate(std::string_view data, Wrapper wrapper) {
    z_stream stream = streamReading(data);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits(wrapper),
                     kDefaultMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamCloser closer(&stream, deflateEnd);
    std::string output;
    // With this much room a single `Z_FINISH` call completes the stream.
    makeRoom(stream, output, deflateBound(&stream, data.size()));
    ::deflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    return output;
}

Result<std::string> inflate(std::string_view data, std::size_t maxSize, Wrapper wrapper) {
    z_stream stream = streamReading(data);
    if (inflateInit2(&stream, windowBits(wrapper)) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamCloser closer(&stream, inflateEnd);
    std::string output;
    int status = Z_OK;
    // Checking `total_out` first keeps `maxSize - total_out` from wrapping below zero. With a
    // `maxSize` of 100 the first room is 101 bytes, and filling all of it ends the loop.
    while (status == Z_OK && stream.total_out <= maxSize) {
        // One byte more than is allowed shows that there is too much.
        makeRoom(stream, output, std::min(kInflateStep, maxSize - stream.total_out) + 1);
        status = ::inflate(&stream, Z_NO_FLUSH);
    }
    if (stream.total_out > maxSize) {
        return Failure{"the inflated data is too large"};
    }
    // Input that ends early makes zlib stop with `Z_BUF_ERROR` and no message, hence the text of
    // our own.
    if (status != Z_STREAM_END) {
        return Failure{stream.msg != nullptr ? stream.msg : "the compressed data is cut short"};
    }
    output.resize(stream.total_out);
    return output;
}

}  // namespace lumenfold::host
