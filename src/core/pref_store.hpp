#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace leap {

class KeyValueStore;
class World;

/// The game's saved data: 32-bit integers and texts under the keys of pref_keys.hpp, kept
/// in a world's key-value store (`Services::store`). A light view that holds no state of
/// its own: copy it freely, but not past the store it was made on. Every write is durable
/// on its own; a write the backend cannot make durable is logged by the backend and
/// otherwise ignored. Frame-loop thread of its world only.
class PrefStore final {
public:
    explicit PrefStore(KeyValueStore& store) : store_(&store) {}
    /// The saved data of `world`'s services, as a component reaches it from `world()`.
    static PrefStore of(World& world);

    /// The stored integer, or `defaultValue` when the key is absent or holds a text.
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void setInt(std::string_view key, std::int32_t value) const;
    /// The stored text, or `defaultValue` when the key is absent or holds an integer.
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    void setString(std::string_view key, std::string_view value) const;
    /// Later reads of `key` return their default again.
    void deleteKey(std::string_view key) const;

    KeyValueStore& store() const { return *store_; }

private:
    KeyValueStore* store_;
};

}  // namespace leap
