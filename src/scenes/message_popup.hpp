#pragma once

#include <string_view>

#include "platform/engine/ref.hpp"

namespace leap {

class GameObject;
class Image;
class Text;
class Transform;
class World;

/// A message over a screen: a dimmed root `name` filling `parent` that takes every tap, a
/// card "Panel" with the title "Title" in its head band, the message "Text" and a close
/// button "CloseButton" that hides the popup. Built hidden; the caller adds its own buttons
/// to the card (below the message, around y −150).
struct MessagePopup {
    Ref<GameObject> root;
    Ref<Image> card;
    Ref<Text> text;
};

MessagePopup buildMessagePopup(World& world, Transform& parent, std::string_view name,
                               std::string_view title, std::string_view text = "");

}  // namespace leap
