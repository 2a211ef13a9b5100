#include "menus/character_buying.hpp"

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "menus/menu_screen_access.hpp"

namespace leap {

void CharacterBuying::onEnable() {
    const bool locked =
        PrefStore::getString(CharacterNumber, keys::kCharacterFlagDefault) == keys::kFalse;
    Bought = !locked;
    const bool showLock = locked && PrefStore::getInt(keys::kSpecialOffer) == 0;
    setActive(Child, showLock);
    setActive(Child2, showLock);
}

}  // namespace leap
