#pragma once

#include <string_view>

namespace leap {

class GameplayUIHandler;
class World;

/// What a run tells the screens around it: its outcomes (pause, level complete, level
/// fail, the in-app offer over a completed level), the menu states it moves to, and the
/// HUD whose labels it writes. The menus implement it and bind it in the world's services
/// (`Services::screens<RunScreens>`) when their handler becomes the live instance; a run
/// without screens skips each step.
class RunScreens {
public:
    RunScreens() = default;
    RunScreens(const RunScreens&) = delete;
    RunScreens& operator=(const RunScreens&) = delete;
    virtual ~RunScreens() = default;

    /// The in-run HUD, or null when the screens have none.
    virtual GameplayUIHandler* hud() const = 0;
    /// A run starts: the menu state becomes GAMEPLAY without a screen switch.
    virtual void enterGameplayState() = 0;
    /// Switches the menu to GAMEPLAY, which shows the HUD.
    virtual void showGameplayScreen() = 0;
    /// Back from a run: switches the menu to the main menu and refreshes the coin and gem
    /// texts of both main-menu variants.
    virtual void showMainMenuAfterRun() = 0;
    /// Starts the loading screen that covers the way back to the menus.
    virtual void loadingScreenShow() = 0;
    /// The pause, level-complete and level-fail screens, each in the variant its rule picks.
    virtual void showPauseScreen() = 0;
    virtual void showLevelCompleteScreen() = 0;
    virtual void showLevelFailScreen() = 0;
    /// Either variant of the level-complete or level-fail screen is up.
    virtual bool isEndScreenShowing() const = 0;
    /// The in-app offer popup over a completed level; with `coverLevelComplete` it hides the
    /// showing level-complete variant first.
    virtual void showInappOfferPopup(bool coverLevelComplete) = 0;
    /// A revive: hides both level-fail variants.
    virtual void hideLevelFailScreens() = 0;
    /// A revive was used: the revive buttons of both level-fail variants stop answering.
    virtual void disableRevive() = 0;
    /// Shows the purchase-error popup; false when the screens have none.
    virtual bool showPurchaseErrorPopup() = 0;
};

/// The HUD of `world`'s live run screens, or null (logged as a warning naming `caller`)
/// when there are no screens or they have no HUD.
GameplayUIHandler* liveHud(World& world, std::string_view caller);

}  // namespace leap
