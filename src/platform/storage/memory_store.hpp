#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/key_value_store.hpp"

namespace leap {

/// A key-value store that lives only as long as the object: for tests, tools and as the
/// fallback when no file can be opened. Writes always succeed.
class MemoryStore final : public KeyValueStore {
public:
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const override;
    bool setInt(std::string_view key, std::int32_t value) override;
    std::string getText(std::string_view key, std::string_view defaultValue) const override;
    bool setText(std::string_view key, std::string_view value) override;
    bool remove(std::string_view key) override;
    std::vector<StoreEntry> entries() const override;
    /// Nothing is ever on disk, but nothing waits either: true.
    bool waitForDurability() override { return true; }

private:
    std::map<std::string, std::variant<std::int32_t, std::string>, std::less<>> values_;
};

}  // namespace leap
