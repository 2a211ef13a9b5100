/*
 * Builds a hidden message popup: a shade, a card with title and text, and a close button. It
 * returns the root, card and message so that the owner can show it or change its content. Closing
 * only deactivates the root, so one popup can be shown again and again.
 */
#include "scenes/message_popup.hpp"

#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "scenes/menu_parts.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

constexpr Vec2 kCardSize{840.0f, 560.0f};
/// Height of the card picture's coloured head band, in canvas units at this card size.
constexpr float kHeadHeight = 148.0f;

}  // namespace

MessagePopup buildMessagePopup(World& world, Transform& parent, std::string_view name,
                               std::string_view title, std::string_view text) {
    using namespace ui_parts;
    GameObject& root = menu_parts::popupScreen(world, parent, name);
    Image& card = menu_parts::panel(world, "Panel", root.transform(), "Powerups small popup",
                                    {0.0f, 0.0f}, kCardSize);
    // The card's centre is the origin, so its top edge is at 280 and the title is centred in the
    // head band at 280 - 74 = 206.
    const float top = kCardSize.y / 2.0f;
    label(world, "Title", card.transform(), title, {0.0f, top - kHeadHeight / 2.0f},
          {kCardSize.x - 200.0f, kHeadHeight - 30.0f}, 50, kPaper);
    Text& message =
        label(world, "Text", card.transform(), text, {0.0f, 20.0f}, {740.0f, 200.0f}, 44);
    // The click handler keeps its own copy of this reference and tests it, so a click after the
    // popup is destroyed does nothing.
    const Ref<GameObject> handle = root;
    button(world, "CloseButton", card.transform(), "cross",
           {kCardSize.x / 2.0f - 50.0f, top - 40.0f}, {100.0f, 100.0f}, [handle] {
               if (handle) {
                   handle->setActive(false);
               }
           });
    root.setActive(false);
    return {handle, card, message};
}

}  // namespace leap
