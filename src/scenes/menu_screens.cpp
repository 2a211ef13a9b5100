/*
 * Calls the screen builders of the main scene in the order that decides what draws over what.
 * buildMenuScreens lays down the full-screen menus, and buildMenuOverlays, called last, puts
 * popups and loading screens above them. Both pass on the one `menu`, to which the builders wire
 * their screens.
 */
#include "scenes/menu_screens.hpp"

#include "menus/menu_handler.hpp"
#include "platform/engine/world.hpp"
#include "scenes/character_selection_screen.hpp"
#include "scenes/content.hpp"
#include "scenes/daily_rewards_screen.hpp"
#include "scenes/environment_selection_screen.hpp"
#include "scenes/exit_popup_screen.hpp"
#include "scenes/leaderboard_screen.hpp"
#include "scenes/loading_screen.hpp"
#include "scenes/main_menu_screen.hpp"
#include "scenes/menu_video.hpp"
#include "scenes/notice_popups.hpp"
#include "scenes/offers_screen.hpp"
#include "scenes/powerups_screen.hpp"
#include "scenes/settings_screen.hpp"
#include "scenes/shop_screen.hpp"
#include "scenes/tutorial_screen.hpp"

namespace leap {

void buildMenuScreens(World& world, Transform& canvas, MenuHandler& menu,
                      const GameContent& content) {
    // The handler gets its content values before any screen is built around it.
    menu.storePageUrl = content.addresses.storePage;
    menu.specialOffers = content.specialOffers;
    buildShopScreens(world, canvas, menu, content);
    buildPowerupsScreen(world, canvas, menu, content);
    buildDailyRewardsScreen(world, canvas, menu, content);
    buildLeaderboardScreen(world, canvas, menu, content);
    buildCharacterSelectionScreens(world, canvas, menu, content);
    buildEnvironmentSelectionScreens(world, canvas, menu);
    buildSettingsScreens(world, canvas, menu, content.addresses.privacyPolicy);
    buildMainMenus(world, canvas, menu);
    buildTutorialScreen(world, canvas, menu);
}

void buildMenuOverlays(World& world, Transform& canvas, MenuHandler& menu) {
    // Later screens cover earlier ones, so the notices must follow the special offers, and the
    // loading screens must stay last to cover everything.
    buildSpecialOffersScreen(world, canvas, menu);
    buildExitPopups(world, canvas, menu);
    buildNoticePopups(world, canvas, menu);
    buildLoadingScreens(world, canvas, menu);
    buildMenuVideo(world);
    // Added even when buildMenuVideo finds a kept backdrop and builds nothing, because the switch
    // sits on this canvas and not on the backdrop.
    canvas.gameObject().addComponent<MenuVideoSwitch>();
}

}  // namespace leap
