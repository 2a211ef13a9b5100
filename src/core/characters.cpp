/*
 * Keeps ownership as one saved text flag per character, compared as exact text; character 0 is
 * answered without reading any flag.
 */
#include "core/characters.hpp"

#include <cassert>

#include "core/pref_keys.hpp"

namespace leap {

bool isCharacterOwned(PrefStore prefs, int characterIndex) {
    assert(characterIndex >= 0 && characterIndex < kCharacterCount);
    if (characterIndex == 0) {
        return true;
    }
    return prefs.getString(keys::characterFlag(characterIndex), keys::kCharacterFlagDefault) ==
           keys::kTrue;
}

void setCharacterOwned(PrefStore prefs, int characterIndex) {
    prefs.setString(keys::characterFlag(characterIndex), keys::kTrue);
}

// Goes in rising order: with flag 1 "true", flag 2 "yes" and flag 3 "false" the answer is 3.
std::optional<int> firstCharacterNotOwned(PrefStore prefs) {
    for (int index = keys::kFirstFlaggedCharacter; index <= keys::kLastCharacter; ++index) {
        if (prefs.getString(keys::characterFlag(index), keys::kCharacterFlagDefault) ==
            keys::kFalse) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace leap
