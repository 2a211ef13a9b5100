#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace leap::cloud {

/// The proxies whose X-Forwarded-For is believed, as CIDR blocks ("10.0.0.0/8",
/// "::1/128"). A request from anyone else is the peer's own.
class TrustedProxies final {
public:
    /// Adds a block; false when the text is not ADDRESS/BITS or a bare address.
    bool add(std::string_view cidr);
    bool empty() const { return blocks_.empty(); }

    /// True when the address (IPv4 or IPv6 text) lies in a trusted block.
    bool trusts(std::string_view address) const;

    /// The client a request comes from: the peer, or, when the peer is trusted, the
    /// nearest address in X-Forwarded-For (read from the right) that is not a trusted
    /// proxy. `forwardedFor` holds every X-Forwarded-For value joined by commas.
    std::string clientOf(const std::string& peer, std::string_view forwardedFor) const;

private:
    struct Block {
        std::array<std::uint8_t, 16> prefix{};  ///< IPv4 as an IPv4-mapped IPv6 address
        int bits = 0;
    };

    static std::optional<std::array<std::uint8_t, 16>> parseAddress(std::string_view text);

    std::vector<Block> blocks_;
};

}  // namespace leap::cloud
