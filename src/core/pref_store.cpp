/*
 * Passes each read and write straight to the key-value store of the current world's services and
 * keeps no copy.
 */
#include "core/pref_store.hpp"

#include "core/services.hpp"

namespace leap {

namespace {

// Fetched anew for each call, because useStore can replace the store and another world has its
// own.
KeyValueStore& backend() {
    return Services::current().store();
}

}  // namespace

std::int32_t PrefStore::getInt(std::string_view key, std::int32_t defaultValue) {
    return backend().getInt(key, defaultValue);
}

void PrefStore::setInt(std::string_view key, std::int32_t value) {
    backend().setInt(key, value);
}

std::string PrefStore::getString(std::string_view key, std::string_view defaultValue) {
    return backend().getText(key, defaultValue);
}

void PrefStore::setString(std::string_view key, std::string_view value) {
    backend().setText(key, value);
}

void PrefStore::deleteKey(std::string_view key) {
    backend().remove(key);
}

}  // namespace leap
