#include "core/pref_store.hpp"

#include "platform/storage/memory_store.hpp"

namespace leap {

namespace {

KeyValueStore& builtIn() {
    static MemoryStore store;
    return store;
}

KeyValueStore* gBackend = nullptr;

KeyValueStore& backend() {
    return gBackend != nullptr ? *gBackend : builtIn();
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

void PrefStore::use(KeyValueStore& store) {
    gBackend = &store;
}

void PrefStore::useDefault() {
    gBackend = nullptr;
}

}  // namespace leap
