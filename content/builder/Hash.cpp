/*
 * Computes a SHA-256 digest in one call and writes it as text.
 */
#include "builder/Hash.h"

#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace lumenfold::content {

std::string hashOf(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Two digits for each byte, so 10 gives "0a" and the text always has 64 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace lumenfold::content
