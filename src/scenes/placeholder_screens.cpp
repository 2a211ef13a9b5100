/*
 * Builds the leaderboard and tutorial screens, both inactive at first and stored in the menu
 * handler. The leaderboard is a generic titled card with extra panels added to it afterwards. The
 * tutorial is laid out by hand, and its pictures are also recorded in the menu's image slots.
 */
#include "scenes/placeholder_screens.hpp"

#include <string>

#include "menus/main_menu.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "scenes/leaderboard_panels.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

using namespace ui_parts;

constexpr const char* kComingSoon = "COMING SOON";

/// A full-screen menu with a titled card "Panel" and its close button.
GameObject& titledScreen(World& world, Transform& canvas, const char* name, const char* background,
                         const char* card, const char* title, Vec2 size = {940.0f, 1300.0f}) {
    GameObject& screen = menu_parts::menuScreen(world, canvas, name, background);
    Image& picture =
        menu_parts::panel(world, "Panel", screen.transform(), card, {0.0f, 40.0f}, size);
    // Positions are relative to the card's middle, so the heading and the close button follow the
    // card's size. For 1000 by 1600, top is 800, the heading sits at y 710 and the close button at
    // (440, 780).
    const float top = size.y / 2.0f;
    label(world, "Heading", picture.transform(), title, {0.0f, top - 90.0f}, {700.0f, 100.0f}, 60,
          kPaper);
    label(world, "Text", picture.transform(), kComingSoon, {0.0f, 0.0f}, {700.0f, 120.0f}, 56);
    button(world, "CloseButton", picture.transform(), "cross", {size.x / 2.0f - 60.0f, top - 20.0f},
           {110.0f, 110.0f}, menu_parts::backToMainMenu());
    return screen;
}

}  // namespace

void buildTutorialScreen(World& world, Transform& canvas, MenuHandler& menu) {
    GameObject& screen = menu_parts::popupScreen(world, canvas, "TutorialScreen");
    Image& card = menu_parts::panel(world, "Panel", screen.transform(), "bg_new", {0.0f, 0.0f},
                                    {960.0f, 1300.0f});
    // A reference, so the assignments below write to the menu's own slots.
    MenuImageSlots& slots = menu.imageSlots;
    slots.TutorialScreenBG = card;
    Transform& panel = card.transform();
    label(world, "Heading", panel, "HOW TO PLAY", {0.0f, 560.0f}, {700.0f, 100.0f}, 60, kPaper);
    slots.TutorialScreenImage =
        image(world, "Image", panel, "tuto", {0.0f, 250.0f}, {700.0f, 260.0f});
    slots.TutorialScreenTapImage =
        image(world, "TapImage", panel, "tap_", {0.0f, -120.0f}, {300.0f, 300.0f});
    label(world, "Text", panel, "Tap when the bar is in the middle to jump the farthest.",
          {0.0f, -380.0f}, {820.0f, 160.0f}, 46);
    // The slot wants the button's picture, hence the step from the button to its object's Image.
    // The callback captures nothing: it looks up the menu handler and its main menu at the press
    // and does nothing if either is missing.
    slots.TutorialScreenCloseButton =
        button(world, "CloseButton", panel, "CloseBtn_new", {420.0f, 600.0f}, {110.0f, 110.0f},
               [] {
                   if (MenuHandler::Instance && MenuHandler::Instance->mainMenu) {
                       MenuHandler::Instance->mainMenu->onClicktutorialCloseBtn();
                   }
               })
            .gameObject()
            .getComponent<Image>();
    menu.tutorialScreen = screen;
    screen.setActive(false);
}

namespace {

// Deactivates the screen and returns a handle to it, so hiding and storing fit in one assignment.
Ref<GameObject> hidden(GameObject& screen) {
    screen.setActive(false);
    return screen;
}

}  // namespace

void buildPlaceholderScreens(World& world, Transform& canvas, MenuHandler& menu) {
    GameObject& leaderboard = titledScreen(world, canvas, "LeaderboardScreen", "bg",
                                           "leaderboard bg", "LEADERBOARD", {1000.0f, 1600.0f});
    // The card is found by the name "Panel" that titledScreen gives it, and the result is
    // dereferenced at once, so the two names have to stay the same.
    buildLeaderboardPanels(world, leaderboard.transform(), *leaderboard.transform().find("Panel"),
                           menu);
    menu.LeaderboardScreen = hidden(leaderboard);
}

}  // namespace leap
