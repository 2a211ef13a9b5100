/*
 * Turns addresses into 16 bytes so that IPv4 and IPv6 share one comparison, and matches them bit
 * by bit against the stored blocks. Finding the client starts from the connection's peer and walks
 * the forwarded list backwards for as long as the hops are trusted.
 */
#include "cloud/http/trusted_proxies.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace leap::cloud {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<std::array<std::uint8_t, 16>> TrustedProxies::parseAddress(std::string_view text) {
    // Brackets around an address, as URLs write IPv6, are dropped before parsing.
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        text = text.substr(1, text.size() - 2);
    }
    // INET6_ADDRSTRLEN counts the terminator, so 45 characters is the longest text accepted.
    if (text.empty() || text.size() >= INET6_ADDRSTRLEN) {
        return std::nullopt;
    }
    const std::string terminated(text);
    std::array<std::uint8_t, 16> address{};
    in_addr v4{};
    if (inet_pton(AF_INET, terminated.c_str(), &v4) == 1) {
        // Bytes 10 and 11 set to ff make the IPv4-mapped form, so an IPv4 address and its mapped
        // IPv6 spelling compare equal.
        address[10] = 0xff;
        address[11] = 0xff;
        std::memcpy(address.data() + 12, &v4, 4);
        return address;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, terminated.c_str(), &v6) == 1) {
        std::memcpy(address.data(), &v6, 16);
        return address;
    }
    return std::nullopt;
}

bool TrustedProxies::add(std::string_view cidr) {
    const std::size_t slash = cidr.find('/');
    const std::string_view addressText = cidr.substr(0, slash);
    const auto address = parseAddress(addressText);
    if (!address) {
        return false;
    }
    const bool v4 = addressText.find(':') == std::string_view::npos;
    int bits = v4 ? 32 : 128;
    if (slash != std::string_view::npos) {
        const std::string_view bitsText = cidr.substr(slash + 1);
        // At most three digits reach `stoi`, so it can neither throw nor overflow; the range check
        // follows.
        if (bitsText.empty() || bitsText.size() > 3 ||
            !std::all_of(bitsText.begin(), bitsText.end(),
                         [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        bits = std::stoi(std::string(bitsText));
        if (bits > (v4 ? 32 : 128)) {
            return false;
        }
    }
    blocks_.push_back(Block{*address, v4 ? bits + 96 : bits});
    return true;
}

bool TrustedProxies::trusts(std::string_view text) const {
    const auto address = parseAddress(text);
    if (!address) {
        return false;
    }
    return std::any_of(blocks_.begin(), blocks_.end(), [&](const Block& block) {
        const int whole = block.bits / 8;
        if (std::memcmp(address->data(), block.prefix.data(), static_cast<std::size_t>(whole)) !=
            0) {
            return false;
        }
        // A /12 on IPv4 is 108 bits: 13 whole bytes, then 4 spare bits compared under the mask
        // 0xf0. Returning when none are spare also keeps a 128-bit block from reading a
        // seventeenth byte.
        const int spare = block.bits % 8;
        if (spare == 0) {
            return true;
        }
        const auto mask = static_cast<std::uint8_t>(0xff << (8 - spare));
        return ((*address)[static_cast<std::size_t>(whole)] & mask) ==
               (block.prefix[static_cast<std::size_t>(whole)] & mask);
    });
}

std::string TrustedProxies::clientOf(const std::string& peer, std::string_view forwardedFor) const {
    if (forwardedFor.empty() || !trusts(peer)) {
        return peer;
    }
    std::string client = peer;
    // With "A, B, P" and only P trusted, P is passed over and B returned; A is never read, since
    // whoever sent the request could have written it. When every hop is trusted, the leftmost one
    // is the answer.
    while (!forwardedFor.empty()) {
        const std::size_t comma = forwardedFor.rfind(',');
        const std::string_view hop = trimmed(
            comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1));
        forwardedFor =
            comma == std::string_view::npos ? std::string_view() : forwardedFor.substr(0, comma);
        if (!parseAddress(hop)) {
            // What a trusted proxy was handed is garbage: the last proxy is all we know.
            return client;
        }
        client = std::string(hop);
        if (!trusts(hop)) {
            return client;
        }
    }
    return client;
}

}  // namespace leap::cloud
