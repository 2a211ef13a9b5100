#pragma once

namespace leap {

class World;

/// The screens the rewards return to: the daily missions, the daily rewards and the
/// level-progress rewards close back to the main menu, and the missions stay while they
/// are the menu's state. The menus implement it and bind it in the world's services
/// (`Services::screens<RewardScreens>`) when their handler becomes the live instance.
class RewardScreens {
public:
    RewardScreens() = default;
    RewardScreens(const RewardScreens&) = delete;
    RewardScreens& operator=(const RewardScreens&) = delete;
    virtual ~RewardScreens() = default;

    /// Switches the menu to the main menu.
    virtual void backToMainMenu() = 0;
    /// True while the daily missions are the menu's state.
    virtual bool isDailyMissionsState() const = 0;
};

/// The click, then the main menu of `world`'s live screens: the close button of a screen.
void clickBackToMainMenu(World& world);

}  // namespace leap
