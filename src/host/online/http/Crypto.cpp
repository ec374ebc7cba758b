/*
 * Turns bytes from OpenSSL, a digest of the caller's data or fresh random ones, into hexadecimal
 * text, and throws `std::runtime_error` when the library fails to supply them.
 */
#include "host/online/http/Crypto.h"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace lumenfold::host {
namespace {

std::string toHex(std::span<const unsigned char> bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) {
        // The leading zero keeps two digits a byte: 0x0a gives "0a".
        digits += fmt::format("{:02x}", byte);
    }
    return digits;
}

}  // namespace

std::string sha1Hex(std::string_view data) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    if (!SHA1(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data())) {
        throw std::runtime_error("the system offers no SHA-1");
    }
    return toHex(digest);
}

std::string newGuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("the system offers no random numbers");
    }
    // The version and variant bits of a random UUID (RFC 4122).
    bytes[6] = (bytes[6] & 0x0fU) | 0x40U;
    bytes[8] = (bytes[8] & 0x3fU) | 0x80U;
    std::string guid = toHex(bytes);
    // Ascending order matters, as each position counts the dashes already inserted: 32 digits
    // become groups of 8, 4, 4, 4 and 12.
    for (const std::size_t dash : {8, 13, 18, 23}) {
        guid.insert(dash, "-");
    }
    return guid;
}

}  // namespace lumenfold::host
