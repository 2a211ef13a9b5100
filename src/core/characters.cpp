/*
 * Keeps character ownership as text flags in the preference store. Nothing is cached, so each
 * question reads the store again.
 */
#include "core/characters.hpp"

#include <cassert>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"

namespace leap {

bool isCharacterOwned(int characterIndex) {
    assert(characterIndex >= 0 && characterIndex < kCharacterCount);
    // Answered before the store is read, because character 0 has no flag.
    if (characterIndex == 0) {
        return true;
    }
    return PrefStore::getString(keys::characterFlag(characterIndex), keys::kCharacterFlagDefault) ==
           keys::kTrue;
}

void setCharacterOwned(int characterIndex) {
    PrefStore::setString(keys::characterFlag(characterIndex), keys::kTrue);
}

std::optional<int> firstCharacterNotOwned() {
    // Goes upward, so the lowest matching number wins.
    for (int index = keys::kFirstFlaggedCharacter; index <= keys::kLastCharacter; ++index) {
        if (PrefStore::getString(keys::characterFlag(index), keys::kCharacterFlagDefault) ==
            keys::kFalse) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace leap
