/*
 * Forwards every read and write to the key-value store the view points at, so copies of one
 * PrefStore see each other's writes at once.
 */
#include "core/pref_store.hpp"

#include "core/services.hpp"
#include "platform/engine/world.hpp"
#include "platform/storage/key_value_store.hpp"

namespace leap {

PrefStore PrefStore::of(World& world) {
    return world.system<Services>().prefs();
}

std::int32_t PrefStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    return store_->getInt(key, defaultValue);
}

// Const because the store changes, not the view's pointer; this lets callers write through a const
// PrefStore.
void PrefStore::setInt(std::string_view key, std::int32_t value) const {
    store_->setInt(key, value);
}

std::string PrefStore::getString(std::string_view key, std::string_view defaultValue) const {
    return store_->getText(key, defaultValue);
}

void PrefStore::setString(std::string_view key, std::string_view value) const {
    store_->setText(key, value);
}

void PrefStore::deleteKey(std::string_view key) const {
    store_->remove(key);
}

}  // namespace leap
