#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace leap::cloud {

/// The open connections per client address, so one address cannot hold them all.
/// Thread-safe.
class AddressConnections final {
public:
    explicit AddressConnections(std::size_t perAddress) : perAddress_(perAddress) {}

    /// Counts a new connection from the address; false (nothing counted) when it already
    /// has its share open. `unlimited` addresses (trusted proxies) always get one.
    bool open(const std::string& address, bool unlimited);
    /// Forgets a connection that open() counted.
    void close(const std::string& address);
    /// Every connection open now.
    std::size_t total() const;

private:
    const std::size_t perAddress_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::size_t> open_;
    std::size_t total_ = 0;
};

}  // namespace leap::cloud
