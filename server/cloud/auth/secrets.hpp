#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace leap::cloud {

/// Bytes of randomness in a bearer token or a one-time code (256 bits).
inline constexpr std::size_t kSecretBytes = 32;

/// `bytes` bytes from the operating system's cryptographic generator, as base64url text
/// without padding. Throws std::runtime_error when the generator fails.
std::string randomSecret(std::size_t bytes = kSecretBytes);

/// `bytes` random bytes as lowercase hexadecimal text (user ids, push tokens).
std::string randomHex(std::size_t bytes);

/// The SHA-256 of a text as lowercase hexadecimal: how the store keeps device keys,
/// codes and tokens.
std::string secretHash(std::string_view secret);

/// True when `text` could be one of our base64url secrets: 22 to 128 characters of
/// A-Z a-z 0-9 '-' '_' (at least 128 bits).
bool looksLikeSecret(std::string_view text);

}  // namespace leap::cloud
