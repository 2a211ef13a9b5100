/*
 * Assembles the main scene's user interface and returns the menu handler that refers to its
 * screens. Two screens are built before that handler exists, so their image slots are gathered in
 * a local object and copied over; later screens write to the handler's own slots. The pause,
 * level-complete and level-fail screens are built once per variant, each going to its matching
 * handler field.
 */
#include "scenes/main_canvas.hpp"

#include "gameplay/gameplay_ui_handler.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/level_fail_handler.hpp"
#include "menus/menu_handler.hpp"
#include "menus/menu_image_slots.hpp"
#include "menus/pause_menu_handler.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "scenes/content.hpp"
#include "scenes/daily_missions_screen.hpp"
#include "scenes/hud_screen.hpp"
#include "scenes/inapp_popup_screen.hpp"
#include "scenes/inapps_manager_builder.hpp"
#include "scenes/level_complete_screen.hpp"
#include "scenes/level_fail_screen.hpp"
#include "scenes/menu_screens.hpp"
#include "scenes/pause_screen.hpp"
#include "scenes/progress_rewards_screen.hpp"

namespace leap {

MenuHandler& buildMainCanvas(World& world, const GameContent& content) {
    GameObject& canvasObject = world.createObject("Canvas");
    canvasObject.addComponent<Canvas>();
    Transform& canvas = canvasObject.transform();
    // The progress rewards and daily missions screens hide themselves after their start,
    // which must come before the menu handler's start hides the screens: otherwise they
    // would hide themselves on their first showing, and the missions' period would wait
    // for that showing.
    MenuImageSlots earlySlots;
    GameObject& progressRewards = buildProgressRewardsScreen(world, canvas, content, earlySlots);
    GameObject& dailyMissions = buildDailyMissionsScreen(world, canvas, content, earlySlots);
    // The handler sits on a root object of its own, so hiding a screen or the whole canvas does
    // not deactivate it.
    auto& menu = world.createObject("MenuHandler").addComponent<MenuHandler>();
    menu.ProgressRewardsScreen = progressRewards;
    menu.DailyMissionsScreen = dailyMissions;
    // This replaces the whole set of slots, so it must come before the later builders write
    // theirs; afterwards it would wipe their entries.
    menu.imageSlots = earlySlots;

    buildMenuScreens(world, canvas, menu, content);
    buildInappsManager(world, menu);
    menu.gamePlayUIHandler = buildGamePlayScreen(world, canvas, content);
    // A reference, so the end screens below fill the handler's slots and not a copy.
    MenuImageSlots& slots = menu.imageSlots;
    // The conditional yields the field itself, so the assignment lands in the one for this
    // variant.
    for (const Variant variant : kVariants) {
        (variant == Variant::Plain ? menu.pauseMenuHandler : menu.pauseMenuHandlerWithNativeAd) =
            buildPauseScreen(world, canvas, variant);
    }
    // The same variant selects both the handler field and the image slots, which keeps the two in
    // step.
    for (const Variant variant : kVariants) {
        (variant == Variant::Plain ? menu.levelCompleteHandler
                                   : menu.levelCompleteHandlerWithNativeAd) =
            buildLevelCompleteScreen(world, canvas, variant, slots.LevelCompleteScreen[variant]);
    }
    for (const Variant variant : kVariants) {
        (variant == Variant::Plain ? menu.levelFailHandler : menu.levelFailHandlerWithNativeAd) =
            buildLevelFailScreen(world, canvas, variant, slots.GameOverScreen[variant]);
    }
    buildInappPopup(world, canvas, menu, content);
    // The overlays are created last to draw above the other screens; a screen added after this
    // line would cover them.
    buildMenuOverlays(world, canvas, menu);
    return menu;
}

}  // namespace leap
