/*
 * Builds the basic interface elements that screens are put together from. Two functions lay out
 * the bare object, rect at a fixed size and fill stretched over the parent, and the others add an
 * image, text or button on top. Sprites are looked up by name in the world's art library.
 */
#include "scenes/ui_parts.hpp"

#include <utility>

#include "platform/engine/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "scenes/art_library.hpp"

namespace leap::ui_parts {

GameObject& rect(World& world, std::string_view name, Transform& parent, Vec2 position, Vec2 size,
                 Vec2 anchor) {
    GameObject& object = world.createObject(name, &parent);
    auto& shape = object.addComponent<RectTransform>();
    // With both anchors on one point the size delta is the element's full size. The pivot is that
    // same point, so with kTopRight a position of {-20, -20} puts the element's top right corner
    // 20 units in from the parent's right and top edges.
    shape.setAnchors(anchor, anchor);
    shape.setPivot(anchor);
    shape.setSizeDelta(size);
    shape.setAnchoredPosition(position);
    return object;
}

GameObject& fill(World& world, std::string_view name, Transform& parent) {
    GameObject& object = world.createObject(name, &parent);
    auto& shape = object.addComponent<RectTransform>();
    // The anchors span the parent from corner to corner, so a zero size delta means exactly the
    // parent's size, and the element follows when the parent is resized.
    shape.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    shape.setSizeDelta({0.0f, 0.0f});
    shape.setAnchoredPosition({0.0f, 0.0f});
    return object;
}

Image& image(World& world, std::string_view name, Transform& parent, std::string_view spriteName,
             Vec2 position, Vec2 size, Vec2 anchor) {
    GameObject& object = rect(world, name, parent, position, size, anchor);
    auto& picture = object.addComponent<Image>();
    picture.setSprite(world.system<ArtLibrary>().sprite(spriteName));
    picture.setPreserveAspect(true);
    // Pictures are decoration; if they took raycasts, one lying over a button would swallow its
    // taps.
    picture.setRaycastTarget(false);
    return picture;
}

Image& blocker(World& world, std::string_view name, Transform& parent, Color color) {
    GameObject& object = fill(world, name, parent);
    auto& shade = object.addComponent<Image>();
    // The raycast target is left on here, which is what makes the shade stop taps.
    shade.setColor(color);
    return shade;
}

Text& label(World& world, std::string_view name, Transform& parent, std::string_view text,
            Vec2 position, Vec2 size, int fontSize, Color color, TextAnchor alignment,
            Vec2 anchor) {
    GameObject& object = rect(world, name, parent, position, size, anchor);
    auto& words = object.addComponent<Text>();
    words.setText(text);
    words.setFontSize(fontSize);
    words.setColor(color);
    words.setAlignment(alignment);
    words.setBold(true);
    words.setRaycastTarget(false);
    return words;
}

Button& button(World& world, std::string_view name, Transform& parent, std::string_view spriteName,
               Vec2 position, Vec2 size, std::function<void()> onClick, Vec2 anchor) {
    GameObject& object = rect(world, name, parent, position, size, anchor);
    // The picture is not made with image(), which would turn off the raycast target that the
    // button needs for its clicks.
    auto& picture = object.addComponent<Image>();
    picture.setSprite(world.system<ArtLibrary>().sprite(spriteName));
    picture.setPreserveAspect(true);
    auto& control = object.addComponent<Button>();
    control.onClick().addListener(std::move(onClick));
    return control;
}

}  // namespace leap::ui_parts
