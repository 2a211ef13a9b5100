/*
 * Builds two hidden notices from one recipe; they differ just in name, title and text. The recipe
 * takes the shared end-screen frame, resizes its card, adds the texts and an OK button, and
 * returns the root. The menu handler keeps both roots and can show a notice by activating its
 * root.
 */
#include "scenes/notice_popups.hpp"

#include <string_view>

#include "menus/menu_handler.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/rect_transform.hpp"
#include "scenes/end_screen_parts.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

constexpr float kCardWidth = 900.0f;
constexpr float kCardHeight = 600.0f;
/// Height of the card picture's coloured head band, in canvas units at this card size.
constexpr float kHeadHeight = 120.0f;

Ref<GameObject> notice(World& world, Transform& canvas, const char* name, std::string_view title,
                       std::string_view text) {
    using namespace ui_parts;
    EndScreen screen = endScreen(world, canvas, name, "Powerups small popup", false);
    // This size replaces the one endScreen gave the card, so the positions below come from
    // kCardHeight and not from screen.top: the top edge is at 600 / 2 = 300 and the title's centre
    // at 300 - 60 = 240.
    screen.panel->gameObject().getComponent<RectTransform>()->setSizeDelta(
        {kCardWidth, kCardHeight});
    const float top = kCardHeight / 2.0f;
    label(world, "Title", *screen.panel, title, {0.0f, top - kHeadHeight / 2.0f},
          {kCardWidth - 80.0f, kHeadHeight - 20.0f}, 54, kPaper);
    label(world, "Text", *screen.panel, text, {0.0f, 40.0f}, {780.0f, 220.0f}, 46);
    // The button's callback captures this handle by value, because the local screen is gone by the
    // time of a press.
    Ref<GameObject> root = *screen.root;
    menu_parts::textButton(
        world, "OkButton", *screen.panel, "buy button 1", "OK", {0.0f, -180.0f}, {300.0f, 115.0f},
        [root] {
            if (root) {
                root->setActive(false);
            }
        },
        52);
    screen.root->setActive(false);
    return root;
}

}  // namespace

void buildNoticePopups(World& world, Transform& canvas, MenuHandler& menu) {
    menu.inappsErrorPopup =
        notice(world, canvas, "InappsErrorPopup", "STORE",
               "The store could not be reached.\nPurchases are not available right now.");
    menu.adsErrorPanel = notice(world, canvas, "AdsErrorPanel", "NO VIDEO",
                                "No video is available right now.\nTry again later.");
}

}  // namespace leap
