#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/key_value_store.hpp"

namespace leap {

/// The game's saved data: 32-bit integers and texts under the keys of pref_keys.hpp. Every
/// write is durable on its own; a write the backend cannot make durable is logged by the
/// backend and otherwise ignored. Reads and writes go to the installed backend, which is a
/// built-in in-memory store until the app installs the file store. Frame-loop thread only.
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

    /// Sends every later call to `backend`, which the caller keeps alive until it installs
    /// another one or calls `useDefault`.
    static void use(KeyValueStore& backend);
    /// Returns to the built-in in-memory store (its values are kept between installs).
    static void useDefault();
};

}  // namespace leap
