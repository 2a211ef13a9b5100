#pragma once

namespace leap {

/// What the ad managers and the purchases ask of the menus' screens: whether the run is
/// paused behind its pause screen, the rewarded-ad error panel, the special-offers screen a
/// purchase closes, and the screens a rewarded ad pays on. The menus implement it and bind
/// it in the world's services (`Services::screens<AdScreens>`) when their handler becomes
/// the live instance.
class AdScreens {
public:
    AdScreens() = default;
    AdScreens(const AdScreens&) = delete;
    AdScreens& operator=(const AdScreens&) = delete;
    virtual ~AdScreens() = default;

    /// True while either variant of the pause screen is showing.
    virtual bool isPauseScreenShowing() const = 0;
    /// Shows the panel that says a rewarded ad could not be shown; nothing when none is set.
    virtual void showAdsErrorPanel() = 0;
    /// Hides the special-offers screen and returns the menu state to the main menu.
    virtual void onClickCloseSpecialOffers() = 0;
    /// A rewarded ad for a character was watched: the character selection variant on show
    /// counts it.
    virtual void rewardFreeCharacter() = 0;
    /// A rewarded ad for the double reward was watched: the level-complete variant on show
    /// doubles its reward.
    virtual void rewardDoubleReward() = 0;
};

}  // namespace leap
