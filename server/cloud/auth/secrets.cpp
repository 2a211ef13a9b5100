/*
 * Makes random secrets as text, hashes secrets and checks the form of a text that claims to be
 * one. The two generators share one source of random bytes and differ only in how they encode
 * them. The form check looks at length and characters alone, so passing it does not mean that a
 * secret was ever issued. Nothing is kept between calls.
 */
#include "cloud/auth/secrets.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace leap::cloud {

namespace {

std::vector<unsigned char> randomBytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    // RAND_bytes returns 1 only on success; with any other result the buffer must not be used as a
    // secret.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the system's random generator failed");
    }
    return bytes;
}

}  // namespace

std::string randomSecret(std::size_t bytes) {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    const std::vector<unsigned char> data = randomBytes(bytes);
    std::string text;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const unsigned char byte : data) {
        // At most 4 bits wait here before a byte is added, so 12 are in use at once; older bits
        // shift off the top of the unsigned buffer harmlessly.
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            text += kAlphabet[(buffer >> bits) & 0x3F];
        }
    }
    // 32 bytes are 256 bits: 42 characters take 252, and the last 4 are padded with two zero bits
    // to make the 43rd.
    if (bits > 0) {
        text += kAlphabet[(buffer << (6 - bits)) & 0x3F];
    }
    return text;
}

std::string randomHex(std::size_t bytes) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : randomBytes(bytes)) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

std::string secretHash(std::string_view secret) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(secret.data(), secret.size(), digest.data(), &length, EVP_sha256(), nullptr) !=
        1) {
        throw std::runtime_error("SHA-256 failed");
    }
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += kDigits[digest[i] >> 4];
        text += kDigits[digest[i] & 0x0F];
    }
    return text;
}

bool looksLikeSecret(std::string_view text) {
    // 16 bytes encode to 22 characters, the shortest length accepted.
    if (text.size() < 22 || text.size() > 128) {
        return false;
    }
    for (const char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace leap::cloud
