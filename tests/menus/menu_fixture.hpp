/*
 * Builds the menu screens by hand on top of the run fixture, so that tests can try a MenuHandler
 * against objects they hold pointers to. The constructor removes the inherited handler, installs
 * an in-memory store and scripted ads, and lets `buildMenus` create the screens under the canvas.
 * `boot` then adds a new handler, copies the pointers into it with `wire`, applies the test's own
 * changes and runs its start. Several button callbacks go through `menu`, which is null from the
 * constructor until `boot`, so those buttons can be pressed only afterwards. Screens made by
 * `screenObject` write their hiding to one shared list, in the order it happens.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/run_fixture.hpp"
#include "menus/character_buying.hpp"
#include "menus/character_selection.hpp"
#include "menus/environment_selection_screen.hpp"
#include "menus/main_menu.hpp"
#include "menus/settings_menu.hpp"
#include "menus/shop_menu.hpp"
#include "platform/anim/animator.hpp"
#include "platform/app/application.hpp"
#include "platform/storage/memory_store.hpp"
#include "platform/ui/toggle.hpp"
#include "progression/progress_reward_handler.hpp"
#include "scenes/content.hpp"
#include "support/scripted_ads.hpp"
#include "support/scripted_cloud.hpp"

namespace leap {

/// Counts its object's hiding into a shared list, to check the order screens are hidden.
class HideRecorder final : public Component {
public:
    /// Shared, since the objects outlive the fixture's own members at teardown.
    std::shared_ptr<std::vector<std::string>> hidden;
    // A recorder without a list stays silent, so the component can be added before its list is
    // assigned.
    void onDisable() override {
        if (hidden) {
            hidden->push_back(gameObject().name());
        }
    }
};

/// The run fixture with the menus' screens: both main menus with their progress button,
/// settings, shop and powerups, character and environment selection, daily rewards and the
/// later screens as bare placeholders, both loading screens, both exit popups and the
/// special offers. The menu handler starts only when a test calls `boot`, so a test can
/// prepare the saved data a start reads.
class MenuFixture : public RunFixture {
protected:
    // `wire` copies this into the handler, so a test can compare it with the address the
    // application was asked to open.
    static constexpr const char* kStorePage = "https://store.example/leapling";

    MenuFixture() {
        // The handler that came with the run fixture goes first, so that the one `boot` makes has
        // no rival. The frame gives its destruction time to take effect before the new screens are
        // built.
        world.destroy(menu->gameObject());
        frame();
        menu = nullptr;
        Services& services = world.system<Services>();
        // The doubles are in place before `buildMenus`, so components created there already meet
        // the test's store and ads. The references `menuStore` and `network` reach the same
        // objects for a test to fill or script.
        services.useStore(menuStoreShare);
        services.useAds(networkShare);
        // Reports success without opening anything, so the rate-us path can run to its end inside
        // a test.
        world.system<Application>().setUrlOpener([](const std::string&) { return true; });
        adLoadingScreen = &world.createObject("AdLoadingScreen", &canvasObject->transform());
        adLoadingScreen->setActive(false);
        // The ad double has to know this object, because the loading bar stands still while the ad
        // network's loading screen is active.
        network.AdLoadingScreen = adLoadingScreen;
        buildMenus();
    }

    /// Creates the menu handler with every screen wired (then changed by `extra`) and lets
    /// its start run.
    void boot(const std::function<void(MenuHandler&)>& extra = {}) {
        // The handler is added inside a construction block so that `wire` and `extra` have filled
        // its fields before its start reads them. Adding it outside would let the start meet empty
        // screens.
        world.beginConstruction();
        GameObject& root = world.createObject("Menus");
        menu = &root.addComponent<MenuHandler>();
        wire(*menu);
        // Runs after `wire`, so a test can replace or clear a wired field. The check is needed
        // because calling an empty `std::function` throws.
        if (extra) {
            extra(*menu);
        }
        world.endConstruction();
        frames(2);
    }

    /// Presses and releases the back key.
    void backKey() {
        // A frame passes while the key is down and another once it is up, so a second call counts
        // as a new press and not as a key still held.
        world.system<Input>().pressKey(Key::Escape);
        frame();
        world.system<Input>().releaseKey(Key::Escape);
        frame();
    }

    // The path must lead to an existing object that has a Text, since both lookups are
    // dereferenced directly.
    Text& text(const std::string& path) { return *world.findPath(path)->getComponent<Text>(); }

    // The shared pointer must stay declared above the reference bound to it, because members are
    // initialised in the order of their declaration. The same holds for the ads pair below.
    std::shared_ptr<MemoryStore> menuStoreShare = std::make_shared<MemoryStore>();
    MemoryStore& menuStore = *menuStoreShare;
    std::shared_ptr<test::ScriptedAds> networkShare = std::make_shared<test::ScriptedAds>();
    test::ScriptedAds& network = *networkShare;
    GameObject* adLoadingScreen = nullptr;
    MainMenu* mainPlain = nullptr;
    MainMenu* mainWithAd = nullptr;
    ProgressRewardHandler* progress = nullptr;
    // Makes a new sprite on each call, so two pictures with the same name are still different
    // pointers; tests compare the pointers.
    static SpritePtr picture(const std::string& name) {
        return std::make_shared<Sprite>(name, nullptr);
    }
    SpritePtr gem = picture("gem");
    SpritePtr coins = picture("coins");
    SpritePtr snow = picture("snow");
    SpritePtr lava = picture("lava");
    // Entry 0 belongs to character 2 and entry 1 to character 3, so a reward for character 3 is
    // pictured by the second entry.
    std::vector<SpritePtr> characterPictures{picture("character2"), picture("character3")};
    Slider* loadingPlain = nullptr;
    Slider* loadingWithAd = nullptr;
    // Gains one button from each main menu, the plain one first, and `wire` hands both to the
    // handler.
    std::vector<Button*> offerButtons;
    std::shared_ptr<std::vector<std::string>> hidden = std::make_shared<std::vector<std::string>>();

private:
    // Gives the child its RectTransform straight away, which `buttonOn` relies on when it sets a
    // position. Components are added by the caller afterwards, so for an inactive node they join
    // an object that is already hidden.
    GameObject& node(const std::string& name, GameObject& parent, bool active = true,
                     Vec2 size = {200.0f, 200.0f}) {
        GameObject& object = world.createObject(name, &parent.transform());
        object.addComponent<RectTransform>().setSizeDelta(size);
        object.setActive(active);
        return object;
    }
    // The label is one unit in size and takes no raycasts, so it cannot catch a press meant for a
    // button beneath it.
    Text& textOn(const std::string& name, GameObject& parent) {
        Text& label = node(name, parent, true, {1.0f, 1.0f}).addComponent<Text>();
        label.setRaycastTarget(false);
        return label;
    }
    // The Image is more than decoration: `environmentScreen` fetches it from the finished button
    // as the picture the screen tints. The callback is kept for the button's life, so whatever it
    // refers to has to live as long.
    Button& buttonOn(const std::string& name, GameObject& parent, Vec2 at,
                     std::function<void()> onClick) {
        GameObject& object = node(name, parent, true, {100.0f, 100.0f});
        object.getComponent<RectTransform>()->setAnchoredPosition(at);
        object.addComponent<Image>();
        auto& control = object.addComponent<Button>();
        control.onClick().addListener(std::move(onClick));
        return control;
    }
    /// A hidden full-screen screen that records its hiding.
    GameObject& screenObject(const std::string& name) {
        GameObject& object = node(name, *canvasObject, true, {1080.0f, 1920.0f});
        object.addComponent<HideRecorder>().hidden = hidden;
        // Hidden last, once the recorder has its list, so this first hiding may be recorded too. A
        // test that checks an order should clear the list just before the step it examines.
        object.setActive(false);
        return object;
    }
    Ref<NativeAdDisplay> adPanel(GameObject& parent) {
        return node("NativeAd", parent, true, {500.0f, 80.0f}).addComponent<NativeAdDisplay>();
    }

    // The callbacks refer to the component and not to a local variable of this function, so they
    // hold for as long as the screen exists. Text, image and crown objects are filled for both
    // variants, while the native-ad panel stays empty on the plain one.
    MainMenu& mainMenuScreen(const std::string& name, bool withNativeAd) {
        GameObject& self = screenObject(name);
        MainMenu& main = self.addComponent<MainMenu>();
        main.coinsText = textOn("Coins", self);
        main.gemsText = textOn("Gems", self);
        main.GoldCrownOnProgressLevelButton = node("GoldCrown", self);
        main.SilverCrownOnProgressLevelButton = node("SilverCrown", self);
        main.levelNumberProgressLevelButton = textOn("ProgressLevel", self);
        main.RewardImageOnProgressLevelButton = node("ProgressReward", self).addComponent<Image>();
        main.RewardAmountProgressLevelButton = textOn("ProgressAmount", self);
        main.iImage = node("Notice", self);
        main.StaticBG = node("StaticBG", self);
        main.infiniteModeBtn =
            &buttonOn("Infinite", self, {300.0f, 0.0f}, [&main] { main.modeSelect(1); });
        main.infiniteLockText = node("InfiniteLock", self);
        // The mode is set before the character screen opens, so the choice is made by the time a
        // run can start. Mode 0 is the classic one and mode 1 the infinite one.
        buttonOn("Classic", self, {-300.0f, 0.0f}, [&main] {
            main.modeSelect(0);
            main.onClickCharacterSelection();
        });
        buttonOn("Settings", self, {0.0f, 300.0f}, [&main] { main.onClickSettings(); });
        buttonOn("Shop", self, {300.0f, 300.0f}, [&main] { main.onClickShop(); });
        offerButtons.push_back(&buttonOn("SpecialOffers", self, {-300.0f, 300.0f},
                                         [this] { menu->onClickSpecialOffers(); }));
        // The child's name matters: the offer buttons of the main scene also keep a child called
        // Shine, which is switched off when the offers are no longer for sale.
        node("Shine", offerButtons.back()->gameObject()).addComponent<Animator>();
        if (withNativeAd) {
            main.nativeAdPanel = adPanel(self);
        }
        return main;
    }

    // Works for a screen type that has a `nativeAdPanel` member. The test of `withNativeAd`
    // happens at run time, so the member must exist even for a type that is only made without an
    // ad.
    template <class Screen>
    Screen& variant(const std::string& name, bool withNativeAd) {
        GameObject& self = screenObject(name);
        Screen& screen = self.addComponent<Screen>();
        if (withNativeAd) {
            screen.nativeAdPanel = adPanel(self);
        }
        return screen;
    }

    CharacterSelection& characterScreen(const std::string& name, bool withNativeAd) {
        CharacterSelection& screen = variant<CharacterSelection>(name, withNativeAd);
        GameObject& self = screen.gameObject();
        // Characters are added in the order of their numbers, so a place in `CharactersList`
        // equals the character's number, from 0 to 8. The component keeps that number as text.
        for (int number = 0; number <= 8; ++number) {
            GameObject& character = node("Character" + std::to_string(number), self);
            character.addComponent<Image>().setRaycastTarget(false);
            auto& buying = character.addComponent<CharacterBuying>();
            buying.CharacterNumber = std::to_string(number);
            buying.Child = node("Lock", character);
            screen.CharactersList.emplace_back(character);
        }
        screen.unlockButton = node("Unlock", self);
        screen.AdsButton = node("Ads", self);
        // This button and the next share one position and one action. They depend on the screen
        // showing just one of them: Select for another owned character, Selected for the one in
        // use.
        screen.SelectButton = &buttonOn("Select", self, {0.0f, -600.0f}, [&screen] {
                                   screen.SelectCharacter();
                               }).gameObject();
        screen.SelectedButton = &buttonOn("Selected", self, {0.0f, -600.0f}, [&screen] {
                                     screen.SelectCharacter();
                                 }).gameObject();
        screen.adsText = textOn("AdsText", self);
        buttonOn("Next", self, {400.0f, 0.0f}, [&screen] { screen.NextCharacter(); });
        buttonOn("Back", self, {-400.0f, 800.0f}, [&screen] { screen.onClickBack(); });
        return screen;
    }

    GameObject& environmentScreen(const std::string& name, bool withNativeAd) {
        GameObject& self = screenObject(name);
        auto& screen = self.addComponent<EnvironmentSelectionScreen>();
        // The lambda captures locals by reference, which is fine because it is called only inside
        // this function. It returns the button's Image, since the screen changes the tint of its
        // play buttons.
        const auto play = [&](const std::string& card, Vec2 at, std::function<void()> onClick) {
            return Ref<Image>(
                buttonOn(card, self, at, std::move(onClick)).gameObject().getComponent<Image>());
        };
        // The first environment has no lock and goes straight to the main menu's play with 0. The
        // other two go through the screen's own handlers, which can refuse with the popup.
        screen.env1Play =
            play("Play1", {-300.0f, 0.0f}, [this] { menu->mainMenu->onClickPlay(0); });
        screen.env2Play = play("Play2", {0.0f, 0.0f}, [&screen] { screen.OnClickPlayEnv2(); });
        screen.env3Play = play("Play3", {300.0f, 0.0f}, [&screen] { screen.OnClickPlayEnv3(); });
        screen.cantPlayPopup = node("CantPlay", self, false);
        screen.cantPlayText = textOn("Text", *screen.cantPlayPopup);
        if (withNativeAd) {
            adPanel(self);
        }
        return self;
    }

    void buildMenus() {
        mainPlain = &mainMenuScreen("MainMenu", false);
        mainWithAd = &mainMenuScreen("MainMenuWithNativeAd", true);
        shopPlain = &variant<ShopMenu>("Shop", false);
        shopWithAd = &variant<ShopMenu>("ShopWithNativeAd", true);
        settingsPlain = &variant<SettingsMenu>("Settings", false);
        settingsWithAd = &variant<SettingsMenu>("SettingsWithNativeAd", true);
        // The callback copies the pointer, because the loop variable is gone by the time the
        // button is pressed.
        for (SettingsMenu* settings : {settingsPlain, settingsWithAd}) {
            GameObject& self = settings->gameObject();
            settings->musicToggle = node("Music", self).addComponent<Toggle>();
            settings->SFXToggle = node("Effects", self).addComponent<Toggle>();
            buttonOn("Back", self, {0.0f, -800.0f}, [settings] { settings->onClickBack(); });
        }
        charactersPlain = &characterScreen("Characters", false);
        charactersWithAd = &characterScreen("CharactersWithNativeAd", true);
        environmentsPlain = &environmentScreen("Environments", false);
        environmentsWithAd = &environmentScreen("EnvironmentsWithNativeAd", true);

        // Daily rewards have one screen with two popups inside it, not two screens, so the handler
        // chooses a variant by switching these children.
        dailyRewards = &screenObject("DailyRewards");
        dailyRewardsNativeAd = &node("NativeAdHolder", *dailyRewards);
        adPanel(*dailyRewardsNativeAd);
        dailyRewardsWith = &node("PopupWithNativeAd", *dailyRewards);
        dailyRewardsWithout = &node("PopupWithoutNativeAd", *dailyRewards);
        dailyRewardsInside = &node("Inside", *dailyRewards);

        powerups = &screenObject("Powerups");
        // The powerups screen is a ShopMenu told apart by its flag. Its ad panels are listed by
        // tab, buy at 0 and upgrade at 1, and the upgrade tab starts hidden.
        auto& powerupsShop = powerups->addComponent<ShopMenu>();
        powerupsShop.isPowerupScreen = true;
        GameObject& buyPanel = node("BuyPanel", *powerups);
        GameObject& upgradePanel = node("UpgradePanel", *powerups, false);
        powerupsShop.nativeAdPanelsForPowerUpScreen = {adPanel(buyPanel), adPanel(upgradePanel)};
        powerupsBuy = &buyPanel;
        powerupsUpgrade = &upgradePanel;
        powerupsIfAd = &node("PopupIfNativeAd", *powerups);
        powerupsIfNotAd = &node("PopupIfNotNativeAd", *powerups);
        powerupsPanel = &node("Panel", *powerups);
        // Has a size of its own because the layout with an ad changes the view's height, while the
        // width has to stay as it is here.
        powerupsScroll = &node("UpgradeScrollView", *powerups, true, {900.0f, 500.0f});

        tutorial = &screenObject("Tutorial");
        missions = &screenObject("DailyMissions");
        progressScreen = &screenObject("ProgressRewards");
        leaderboard = &screenObject("Leaderboard");
        world.beginConstruction();
        progress = &progressScreen->addComponent<ProgressRewardHandler>();
        world.endConstruction();
        // Entry i stands for level i + 1, so index 4 is the level 5 reward and index 9 the level
        // 10 one, whose 3 is the character's number. The table ends at level 50.
        progress->allProgressRewards.resize(50);
        progress->allProgressRewards[4] = {5, RewardType::ENVIRONMENTUNLOCK1, 0};
        progress->allProgressRewards[9] = {10, RewardType::CHARACTERUNLOCK, 3};
        progress->gemSprite = gem;
        progress->coinsSprite = coins;
        progress->environmentSprite1 = snow;
        progress->environmentSprite2 = lava;
        progress->characterSprites = characterPictures;

        // The first pass finds `loadingPlain` null and fills it, and the second fills
        // `loadingWithAd`. The order of these two names therefore decides which bar is which.
        for (const char* name : {"Loading", "LoadingWithNativeAd"}) {
            GameObject& self = node(name, *canvasObject, false, {1080.0f, 1920.0f});
            Slider& loadingBar = node("Bar", self, true, {800.0f, 40.0f}).addComponent<Slider>();
            loadingBar.setMinValue(0.0f);
            // Loading fills this range in steps of 0.08, so 0 to 10 takes 125 steps.
            loadingBar.setMaxValue(10.0f);
            (loadingPlain == nullptr ? loadingPlain : loadingWithAd) = &loadingBar;
        }
        // The loop keeps no pointer to its screens, so they are looked up by path while still
        // hidden. The same is done for the exit popup below.
        adPanel(*world.findPath("Canvas/LoadingWithNativeAd"));
        for (const char* name : {"Exit", "ExitWithNativeAd"}) {
            GameObject& self = node(name, *canvasObject, false, {800.0f, 600.0f});
            buttonOn("Yes", self, {-200.0f, 0.0f}, [this] { menu->onClickYesExit(); });
            buttonOn("RateUs", self, {200.0f, 0.0f}, [this] { menu->onClickRateUs(); });
        }
        exitPanel = adPanel(*world.findPath("Canvas/ExitWithNativeAd"));
        // Made with `node` and not `screenObject`, like the loading and exit screens, so hiding an
        // overlay leaves no entry in the list of hidden state screens.
        specialOffers = &node("SpecialOffers", *canvasObject, false, {1080.0f, 1920.0f});
        buttonOn("Close", *specialOffers, {400.0f, 800.0f},
                 [this] { menu->onClickCloseSpecialOffers(); });
    }

    // Copies pointers once, so changing a fixture member after `boot` does not reach the handler;
    // use `extra` or `menu` for that. The pause, level-complete and level-fail handlers and the
    // game screen come from the run fixture.
    void wire(MenuHandler& m) {
        m.gamePlayUIHandler = hud;
        m.pauseMenuHandler = pausePlain;
        m.pauseMenuHandlerWithNativeAd = pauseWithAd;
        m.levelCompleteHandler = completePlain;
        m.levelCompleteHandlerWithNativeAd = completeWithAd;
        m.levelFailHandler = failPlain;
        m.levelFailHandlerWithNativeAd = failWithAd;
        m.mainMenu = mainPlain;
        m.mainMenuWithNativeAd = mainWithAd;
        m.shopMenu = shopPlain;
        m.shopMenuWithNativeAd = shopWithAd;
        m.settingsMenu = settingsPlain;
        m.settingsMenuWithNativeAd = settingsWithAd;
        m.characterSelectioncreen = charactersPlain;
        m.characterSelectioncreenWithNativeAd = charactersWithAd;
        m.environmentSelectioncreen = environmentsPlain;
        m.environmentSelectioncreenWithNativeAd = environmentsWithAd;
        m.DailyRewardsScreen = dailyRewards;
        m.DailyRewardsScreenNativeAd = dailyRewardsNativeAd;
        m.DailyRewardsPopupWithNativeAd = dailyRewardsWith;
        m.DailyRewardsPopupWithoutNativeAd = dailyRewardsWithout;
        m.DailyRewardsInsidePanelForPositioning = dailyRewardsInside;
        m.powerupsScreen = powerups;
        m.powerupsPopupIfNativeAd = powerupsIfAd;
        m.powerupsPopupIfNotNativeAd = powerupsIfNotAd;
        m.powerupsPanel = powerupsPanel;
        m.PowerupsUpgradeSectionScrollView = powerupsScroll;
        m.PowerupsScreenPowerupsBuyPanel = powerupsBuy;
        m.PowerupsScreenPowerupsUpgradePanel = powerupsUpgrade;
        m.tutorialScreen = tutorial;
        m.DailyMissionsScreen = missions;
        m.ProgressRewardsScreen = progressScreen;
        m.LeaderboardScreen = leaderboard;
        m.loadingScreen = world.findPath("Canvas/Loading");
        m.loadingScreenWithNativeAd = world.findPath("Canvas/LoadingWithNativeAd");
        m.loadingBar = loadingPlain;
        m.loadingBarOnLoadingScreenWithNativeAd = loadingWithAd;
        m.ExitConfirmationPopup = world.findPath("Canvas/Exit");
        m.ExitConfirmationPopupWithNativeAd = world.findPath("Canvas/ExitWithNativeAd");
        m.ExitConfirmationPopupNativeAd = exitPanel;
        m.specialOffersScreen = specialOffers;
        for (Button* button : offerButtons) {
            m.specialOffersButton.emplace_back(button);
        }
        m.storePageUrl = kStorePage;
        // Takes the game's own offers and not a table made for tests, so a change in that content
        // can change what these tests see.
        m.specialOffers = builtInContent().specialOffers;
    }

protected:
    // These initialisers run before the constructor's body, so the null values cannot overwrite
    // what `buildMenus` stores, even though the members stand last in the class.
    ShopMenu* shopPlain = nullptr;
    ShopMenu* shopWithAd = nullptr;
    SettingsMenu* settingsPlain = nullptr;
    SettingsMenu* settingsWithAd = nullptr;
    CharacterSelection* charactersPlain = nullptr;
    CharacterSelection* charactersWithAd = nullptr;
    GameObject* environmentsPlain = nullptr;
    GameObject* environmentsWithAd = nullptr;
    GameObject* dailyRewards = nullptr;
    GameObject* dailyRewardsNativeAd = nullptr;
    GameObject* dailyRewardsWith = nullptr;
    GameObject* dailyRewardsWithout = nullptr;
    GameObject* dailyRewardsInside = nullptr;
    GameObject* powerups = nullptr;
    GameObject* powerupsBuy = nullptr;
    GameObject* powerupsUpgrade = nullptr;
    GameObject* powerupsIfAd = nullptr;
    GameObject* powerupsIfNotAd = nullptr;
    GameObject* powerupsPanel = nullptr;
    GameObject* powerupsScroll = nullptr;
    GameObject* tutorial = nullptr;
    GameObject* missions = nullptr;
    GameObject* progressScreen = nullptr;
    GameObject* leaderboard = nullptr;
    GameObject* specialOffers = nullptr;
    Ref<NativeAdDisplay> exitPanel;
};

}  // namespace leap
