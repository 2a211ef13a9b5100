#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace leap {

/// The type a stored value was written with.
enum class StoreValueType { Int, Text };

/// One stored key with its value, as listed by `KeyValueStore::entries`.
struct StoreEntry {
    std::string key;
    StoreValueType type = StoreValueType::Int;
    std::int32_t intValue = 0;  ///< Meaningful when `type` is Int.
    std::string textValue;      ///< Meaningful when `type` is Text.

    bool operator==(const StoreEntry&) const = default;
};

/// A flat persistent map from case-sensitive keys to 32-bit signed integers or texts.
/// A key holds one value of one type; writing the other type replaces it. Reads of an
/// absent key, or of a key written with the other type, return the caller's default.
/// A write is seen by reads at once; a persistent backend puts it on disk soon after, and
/// `waitForDurability` tells when.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const = 0;
    /// Returns false (and logs) when the write could not be taken.
    virtual bool setInt(std::string_view key, std::int32_t value) = 0;
    virtual std::string getText(std::string_view key, std::string_view defaultValue) const = 0;
    /// Returns false (and logs) when the write could not be taken.
    virtual bool setText(std::string_view key, std::string_view value) = 0;
    /// Removes the key; removing an absent key succeeds. Returns false (and logs) on failure.
    virtual bool remove(std::string_view key) = 0;
    /// Blocks until every write made before the call is on disk, for the callers that must
    /// know (a purchase granted before it is acknowledged, quitting). False when they are
    /// not and cannot be now: the store keeps nothing on disk, or the disk refused them
    /// (logged by the store, which keeps trying). Frame-loop thread; it may wait a commit.
    virtual bool waitForDurability() = 0;
    /// Every stored key in byte order of the key. For tools; the game never enumerates.
    virtual std::vector<StoreEntry> entries() const = 0;
    /// The stored key `key` with its type and value, if any. For tools, like `entries`.
    std::optional<StoreEntry> entry(std::string_view key) const {
        for (StoreEntry& found : entries()) {
            if (found.key == key) {
                return std::move(found);
            }
        }
        return std::nullopt;
    }
};

}  // namespace leap
