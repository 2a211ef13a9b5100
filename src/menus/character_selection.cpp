/*
 * Runs the character selection screen: it shows one character at a time, steps through the list,
 * and selects or unlocks the one shown. currentCharacter is the shared state; the buttons,
 * selection and purchases all act on it. Whether a character is locked comes from the Bought flag
 * of its CharacterBuying, so the screen first activates every character to have those flags read,
 * and after a short delay shows only the saved one. Code that changes the character or its
 * ownership calls FirstCHaracterButtons afterwards to bring the buttons in line.
 */
#include "menus/character_selection.hpp"

#include <cstddef>
#include <cstdlib>
#include <string>

#include "core/pref_keys.hpp"
#include "core/pref_store.hpp"
#include "core/saved_count.hpp"
#include "core/services.hpp"
#include "gameplay/checked_steps.hpp"
#include "gameplay/scene_handler.hpp"
#include "gameplay/sound_manager.hpp"
#include "menus/character_buying.hpp"
#include "menus/menu_handler.hpp"
#include "menus/menu_screen_access.hpp"
#include "menus/run_lookup.hpp"
#include "monetisation/ads_initializer.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace leap {
namespace {

constexpr float kSetUpDelaySeconds = 0.01f;
/// Steps back one character with the nine-character list.
constexpr int kPreviousStep = 8;

void setImagesEnabled(const std::vector<Ref<GameObject>>& characters, bool enabled) {
    for (const Ref<GameObject>& character : characters) {
        if (Image* image = character ? character->getComponent<Image>() : nullptr) {
            image->setEnabled(enabled);
        }
    }
}

/// The run controller's purchase record of `character`; null when there is none.
SinglePlayerInfo* purchaseRecord(World& world, int character) {
    // The run controller is asked for only once it is known to exist, and its player list may
    // still be unset.
    if (!SceneHandler::exists(world) || !SceneHandler::Instance(world).playersInfo) {
        return nullptr;
    }
    auto& records = SceneHandler::Instance(world).playersInfo->playersInfo;
    // The pointer leads into the vector's own storage, so use it at once and don't keep it: it
    // dangles when the list is reallocated.
    return character >= 0 && static_cast<std::size_t>(character) < records.size()
               ? &records[static_cast<std::size_t>(character)]
               : nullptr;
}

}  // namespace

void CharacterSelection::onEnable() {
    // Activating each character lets its CharacterBuying load Bought, which isLocked needs even
    // for characters not yet stepped to. Their images are switched off meanwhile, so the whole
    // list is not seen at once.
    EnableAll();
    setImagesEnabled(CharactersList, false);
    invoke(&CharacterSelection::setUpCharacterScreen, kSetUpDelaySeconds, "setUpCharacterScreen");
}

void CharacterSelection::setUpCharacterScreen() {
    // Ends the loading phase begun in onEnable: the objects are hidden before their images are
    // switched on again, otherwise all characters would appear together.
    DisbaleAll();
    setImagesEnabled(CharactersList, true);
    int saved = PrefStore::of(world()).getInt(keys::kSelectedCharacter);
    // A saved number may not fit the list. With 9 characters, -1 and 9 both fall back to 0; the
    // saved value itself is not changed.
    if (saved < 0 || static_cast<std::size_t>(saved) >= CharactersList.size()) {
        logWarning("menu: characters: saved character " + std::to_string(saved) +
                   " is not on the list; character 0 is shown");
        saved = 0;
    }
    currentCharacter = saved;
    showOnly(currentCharacter);
    FindActiveCharacter();
    FirstCHaracterButtons();
}

void CharacterSelection::EnableAll() {
    for (const Ref<GameObject>& character : CharactersList) {
        setActive(character, true);
    }
}

void CharacterSelection::DisbaleAll() {
    for (const Ref<GameObject>& character : CharactersList) {
        setActive(character, false);
    }
}

// Takes the character number from what is really showing. There is no early exit, so the highest
// showing index wins, and if none is showing currentCharacter keeps its value.
void CharacterSelection::FindActiveCharacter() {
    for (std::size_t index = 0; index < CharactersList.size(); ++index) {
        if (isShowing(CharactersList[index])) {
            currentCharacter = static_cast<int>(index);
        }
    }
}

// Null for a number outside the list, an empty handle or an object without the component, so
// callers need a single check.
CharacterBuying* CharacterSelection::buyingOf(int character) const {
    return character >= 0 && static_cast<std::size_t>(character) < CharactersList.size() &&
                   CharactersList[static_cast<std::size_t>(character)]
               ? CharactersList[static_cast<std::size_t>(character)]
                     ->getComponent<CharacterBuying>()
               : nullptr;
}

bool CharacterSelection::isLocked(int character) const {
    // Character 0 is free to all players, and a special offer opens the others without marking
    // them as bought.
    if (character == 0 || PrefStore::of(world()).getInt(keys::kSpecialOffer) != 0) {
        return false;
    }
    const CharacterBuying* buying = buyingOf(character);
    // A character without purchase data counts as locked, so a wiring gap doesn't give it away.
    return buying == nullptr || !buying->Bought;
}

void CharacterSelection::FirstCHaracterButtons() {
    const PrefStore prefs = PrefStore::of(world());
    const int c = currentCharacter;
    if (isLocked(c)) {
        setActive(unlockButton, true);
        setActive(AdsButton, true);
        // Shows ads watched over ads needed, such as "2/5". Without a record the total reads 0.
        if (adsText) {
            const SinglePlayerInfo* record = purchaseRecord(world(), c);
            adsText->setText(std::to_string(prefs.getInt(keys::adsWatched(c))) + "/" +
                             std::to_string(record != nullptr ? record->noOfAdsToWatchInTotal : 0));
        }
        setActive(SelectButton, false);
        setActive(SelectedButton, false);
        return;
    }
    setActive(unlockButton, false);
    setActive(AdsButton, false);
    // An unlocked character shows exactly one of the two buttons: "selected" if it is the saved
    // choice, "select" otherwise.
    const bool inUse = c == prefs.getInt(keys::kSelectedCharacter);
    setActive(SelectedButton, inUse);
    setActive(SelectButton, !inUse);
}

void CharacterSelection::showOnly(int character) {
    DisbaleAll();
    if (character >= 0 && static_cast<std::size_t>(character) < CharactersList.size()) {
        setActive(CharactersList[static_cast<std::size_t>(character)], true);
    }
}

void CharacterSelection::NextCharacter() {
    if (CharactersList.empty()) {
        logWarning("menu: characters: no character objects; set CharacterSelection.CharactersList");
        return;
    }
    DisbaleAll();
    // Wraps at the end: with 9 characters, 8 leads to (8 + 1) % 9 = 0.
    currentCharacter = (currentCharacter + 1) % static_cast<int>(CharactersList.size());
    // Runs before the new character is shown, so it relies on the Bought flag loaded when the
    // screen opened or set by a purchase since.
    FirstCHaracterButtons();
    showOnly(currentCharacter);
}

void CharacterSelection::PreviousCharacter() {
    if (CharactersList.empty()) {
        logWarning("menu: characters: no character objects; set CharacterSelection.CharactersList");
        return;
    }
    DisbaleAll();
    currentCharacter =
        std::abs((currentCharacter + kPreviousStep) % static_cast<int>(CharactersList.size()));
    FirstCHaracterButtons();
    showOnly(currentCharacter);
}

void CharacterSelection::SelectCharacter() {
    // A locked character is turned down before the click sound, so nothing at all happens.
    if (isLocked(currentCharacter)) {
        return;
    }
    // The live run gets the choice directly; when there is none, only the saved value carries it.
    if (SceneHandler* run = liveRunController(world(), "SelectCharacter")) {
        run->selectedPlayerNumber = currentCharacter;
    }
    playButtonClick(world());
    if (MenuHandler::Instance(world())) {
        MenuHandler::Instance(world())->switchMenu(MenuStates::ENVIRONMENTSELECTION);
    }
    // This value decides which character the screen opens on and which one shows the "selected"
    // button.
    PrefStore::of(world()).setInt(keys::kSelectedCharacter, currentCharacter);
}

void CharacterSelection::onClickBack() {
    playButtonClick(world());
    if (MenuHandler::Instance(world())) {
        MenuHandler::Instance(world())->switchMenu(MenuStates::MAINMENU);
    }
}

void CharacterSelection::BuyPlayer() {
    playButtonClick(world());
    // The purchase may be refused, in which case Bought stays false and the refresh below leaves
    // the unlock buttons in place.
    if (CharacterBuying* buying = buyingOf(currentCharacter)) {
        buying->BuyPlayer();
    }
    FirstCHaracterButtons();
}

void CharacterSelection::BuyWithAds() {
    playButtonClick(world());
    // Only asks for the ad. Counting it and unlocking the character is the work of
    // BuyPlayerAdWatched.
    AdsInitializer::Instance(world()).ShowAd(RewardedAdType::FREECHARACTER);
}

// Credits one watched ad to the character now shown and unlocks it once the total is reached. With
// a total of 3 and 2 ads saved, this call makes it 3 and unlocks; with 1 saved, only the count on
// the button changes.
void CharacterSelection::BuyPlayerAdWatched() {
    const PrefStore prefs = PrefStore::of(world());
    const int c = currentCharacter;
    SinglePlayerInfo* record = purchaseRecord(world(), c);
    CharacterBuying* buying = buyingOf(c);
    // Both are needed, the record for the total and the component for the ownership key, so this
    // is checked before the count is touched.
    if (record == nullptr || buying == nullptr) {
        logWarning("menu: characters: no purchase record for character " + std::to_string(c) +
                   "; the watched ad counts nothing");
        return;
    }
    const std::string key = keys::adsWatched(c);
    addToSavedCount(prefs, key, 1);
    // Read back from the store, so the record and the button text agree on the same number.
    record->noOfAdsWatched = prefs.getInt(key);
    // At least, not exactly: a count above the total (fewer ads asked for since) still
    // unlocks instead of never matching again.
    if (record->noOfAdsWatched >= record->noOfAdsToWatchInTotal) {
        // Ownership is saved under the CharacterNumber text, while the ad count, the cloud and the
        // record go by list index, so the two must denote the same character.
        prefs.setString(buying->CharacterNumber, keys::kTrue);
        CloudManager& cloud = world().system<Services>().cloud();
        if (cloud.isSignedIn()) {
            cloud.UpdateCharacters(c, true);
        }
        // Set by hand because the character is already showing, and CharacterBuying reads the
        // saved flag only when it is enabled.
        buying->Bought = true;
        setActive(buying->Child, false);
        setActive(buying->Child2, false);
        record->isBought = true;
        showUnlocked();
    }
    FirstCHaracterButtons();
}

// Shared by both ways of unlocking: CharacterBuying calls it after a paid purchase,
// BuyPlayerAdWatched after the last ad.
void CharacterSelection::showUnlocked() {
    setText(purchaseCompleteText, "You unlocked a new character!");
    setActive(purchaseCompletePopup, true);
}

}  // namespace leap
