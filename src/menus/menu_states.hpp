#pragma once

namespace leap {

/// The screen the menus are on; `MenuHandler::switchMenu` shows the screen of a state.
enum class MenuStates {
    MAINMENU = 0,
    SETTINGS = 1,
    SHOP = 2,
    TUTORIAL = 3,
    GAMEPLAY = 4,
    CHARACTERSELECTION = 5,
    ENVIRONMENTSELECTION = 6,
    DAILYREWARDS = 7,
    POWERUPS = 8,
    SPECIALOFFERS = 9,
    DAILYMISSIONS = 10,
    PROGRESSREWARDS = 11,
    LEADERBOARD = 12
};

}  // namespace leap
