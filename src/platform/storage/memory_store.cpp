/*
 * Keeps keys and values in memory, each value being either an integer or a text. A write replaces
 * whatever the key held, of either type, and a read that finds no key or the other type falls back
 * to the caller's default. Writes and removals report success, and listings are copies, so
 * changing one leaves the store as it was.
 */
#include "platform/storage/memory_store.hpp"

namespace leap {

std::int32_t MemoryStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    // Null when the key holds a text, so the caller gets the default and no exception is thrown.
    const auto* value = std::get_if<std::int32_t>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

bool MemoryStore::setInt(std::string_view key, std::int32_t value) {
    // A key already there is written in place, so the frame loop's writes make nothing new.
    if (const auto found = values_.find(key); found != values_.end()) {
        found->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    return true;
}

std::string MemoryStore::getText(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::string(defaultValue);
    }
    const auto* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool MemoryStore::setText(std::string_view key, std::string_view value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else if (auto* text = std::get_if<std::string>(&found->second)) {
        // Text over text reuses the string already there, and its memory when the new text fits.
        text->assign(value);
    } else {
        found->second = std::string(value);
    }
    return true;
}

bool MemoryStore::remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
    }
    return true;
}

std::vector<StoreEntry> MemoryStore::entries() const {
    std::vector<StoreEntry> result;
    result.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        StoreEntry entry;
        entry.key = key;
        // The type is left alone here because a new entry starts out as Int.
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            entry.intValue = *number;
        } else {
            entry.type = StoreValueType::Text;
            entry.textValue = std::get<std::string>(value);
        }
        result.push_back(std::move(entry));
    }
    return result;
}

}  // namespace leap
