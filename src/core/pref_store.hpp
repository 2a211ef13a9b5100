#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace leap {

/// The game's saved data: 32-bit integers and texts under the keys of pref_keys.hpp, kept
/// in the store of the current world's services (`Services::store`). Every write is durable
/// on its own; a write the backend cannot make durable is logged by the backend and
/// otherwise ignored. Frame-loop thread only, while a world is running.
class PrefStore final {
public:
    PrefStore() = delete;

    /// The stored integer, or `defaultValue` when the key is absent or holds a text.
    static std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0);
    static void setInt(std::string_view key, std::int32_t value);
    /// The stored text, or `defaultValue` when the key is absent or holds an integer.
    static std::string getString(std::string_view key, std::string_view defaultValue = {});
    static void setString(std::string_view key, std::string_view value);
    /// Later reads of `key` return their default again.
    static void deleteKey(std::string_view key);
};

}  // namespace leap
