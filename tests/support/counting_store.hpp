#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/key_value_store.hpp"

namespace leap::test {

/// Another store seen through a counter of reads: for tests of how much a screen reads.
class CountingStore final : public KeyValueStore {
public:
    explicit CountingStore(KeyValueStore& store) : store_(store) {}

    /// Integer and text reads since the store was made or last reset.
    int reads() const { return reads_; }
    void resetReads() { reads_ = 0; }

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const override {
        ++reads_;
        return store_.getInt(key, defaultValue);
    }
    bool setInt(std::string_view key, std::int32_t value) override {
        return store_.setInt(key, value);
    }
    std::string getText(std::string_view key, std::string_view defaultValue) const override {
        ++reads_;
        return store_.getText(key, defaultValue);
    }
    bool setText(std::string_view key, std::string_view value) override {
        return store_.setText(key, value);
    }
    bool remove(std::string_view key) override { return store_.remove(key); }
    std::vector<StoreEntry> entries() const override { return store_.entries(); }
    bool waitForDurability() override { return store_.waitForDurability(); }

private:
    KeyValueStore& store_;
    mutable int reads_ = 0;
};

}  // namespace leap::test
