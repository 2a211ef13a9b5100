/*
 * Counts open connections by address under one mutex. An address has a map entry only while its
 * count is above zero, so the map does not grow with clients that have left.
 */
#include "cloud/http/address_connections.hpp"

namespace leap::cloud {

bool AddressConnections::open(const std::string& address, bool unlimited) {
    std::lock_guard lock(mutex_);
    std::size_t& count = open_[address];
    if (!unlimited && count >= perAddress_) {
        // With a cap of 0, the lookup above has just made this entry, which must not stay behind.
        if (count == 0) {
            open_.erase(address);
        }
        return false;
    }
    ++count;
    ++total_;
    return true;
}

void AddressConnections::close(const std::string& address) {
    std::lock_guard lock(mutex_);
    const auto entry = open_.find(address);
    if (entry == open_.end()) {
        return;
    }
    --total_;
    if (--entry->second == 0) {
        open_.erase(entry);
    }
}

std::size_t AddressConnections::total() const {
    std::lock_guard lock(mutex_);
    return total_;
}

}  // namespace leap::cloud
