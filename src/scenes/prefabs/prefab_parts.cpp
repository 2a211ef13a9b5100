/*
 * Attaches pictures and boxes to the objects that the prefab builders assemble. A sprite child is
 * an empty child object handed on to addSprite, which finds the picture through the art library of
 * the object's own world, so that library must be available before a template is built.
 */
#include "scenes/prefabs/prefab_parts.hpp"

#include <array>

#include "platform/engine/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "scenes/art_library.hpp"

namespace leap::prefab_parts {

std::string_view environmentName(int environment) {
    static constexpr std::array<std::string_view, 3> kNames{"basic", "snow", "lava"};
    // The range is tested before the cast, so -1 cannot turn into a huge index; -1 and 3 both give
    // "basic".
    return environment >= 0 && environment < 3 ? kNames[static_cast<std::size_t>(environment)]
                                               : kNames[0];
}

SpriteRenderer& addSprite(GameObject& object, std::string_view spriteName, Vec2 size, int order) {
    auto& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = object.world().system<ArtLibrary>().sprite(spriteName);
    renderer.size = size;
    renderer.sortingOrder = order;
    return renderer;
}

GameObject& spriteChild(World& world, Transform& parent, std::string_view name,
                        std::string_view spriteName, Vec3 localPosition, Vec2 size, int order) {
    GameObject& child = world.createObject(name, &parent);
    child.transform().setLocalPosition(localPosition);
    addSprite(child, spriteName, size, order);
    return child;
}

BoxCollider2D& addBox(GameObject& object, Vec2 size, Vec2 offset, bool trigger) {
    auto& box = object.addComponent<BoxCollider2D>();
    box.setSize(size);
    box.setOffset(offset);
    box.setIsTrigger(trigger);
    return box;
}

}  // namespace leap::prefab_parts
