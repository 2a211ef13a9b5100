/*
 * Builds the how-to-play screen as a hidden popup, records its pictures in the menu's image slots
 * and hands the screen to the menu. Closing goes through the main menu, so the button does not
 * hide the screen itself.
 */
#include "scenes/tutorial_screen.hpp"

#include "menus/main_menu.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

using namespace ui_parts;

void buildTutorialScreen(World& world, Transform& canvas, MenuHandler& menu) {
    GameObject& screen = menu_parts::popupScreen(world, canvas, "TutorialScreen");
    Image& card = menu_parts::panel(world, "Panel", screen.transform(), "bg_new", {0.0f, 0.0f},
                                    {960.0f, 1300.0f});
    MenuImageSlots& slots = menu.imageSlots;
    slots.TutorialScreen.BG = card;
    Transform& panel = card.transform();
    label(world, "Heading", panel, "HOW TO PLAY", {0.0f, 560.0f}, {700.0f, 100.0f}, 60, kPaper);
    slots.TutorialScreen.Picture =
        image(world, "Image", panel, "tuto", {0.0f, 250.0f}, {700.0f, 260.0f});
    slots.TutorialScreen.TapImage =
        image(world, "TapImage", panel, "tap_", {0.0f, -120.0f}, {300.0f, 300.0f});
    label(world, "Text", panel, "Tap when the bar is in the middle to jump the farthest.",
          {0.0f, -380.0f}, {820.0f, 160.0f}, 46);
    slots.TutorialScreen.CloseButton =
        button(world, "CloseButton", panel, "CloseBtn_new", {420.0f, 600.0f}, {110.0f, 110.0f},
               [&world] {
                   // The menu and its main menu are looked up at the moment of the press instead
                   // of being captured, so the handler holds no reference to the menu passed in.
                   // If either is missing, the press does nothing.
                   if (MenuHandler::Instance(world) && MenuHandler::Instance(world)->mainMenu) {
                       MenuHandler::Instance(world)->mainMenu->onClicktutorialCloseBtn();
                   }
               })
            .gameObject()
            .getComponent<Image>();
    // The menu receives the screen before it is hidden, and can show it later through this handle.
    menu.tutorialScreen = screen;
    screen.setActive(false);
}

}  // namespace leap
