#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math.hpp"

namespace leap {

class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class Transform;
class World;

/// Small pieces the templates are built from.
namespace prefab_parts {

/// Environment names as the art set spells them, by environment number.
std::string_view environmentName(int environment);

/// Draws the art picture `spriteName` on `object`, stretched to `size` world units.
SpriteRenderer& addSprite(GameObject& object, std::string_view spriteName, Vec2 size, int order);

/// A child object at `localPosition` drawing `spriteName`.
GameObject& spriteChild(World& world, Transform& parent, std::string_view name,
                        std::string_view spriteName, Vec3 localPosition, Vec2 size, int order);

/// A solid (or trigger) box of `size` on `object`, centred at `offset`.
BoxCollider2D& addBox(GameObject& object, Vec2 size, Vec2 offset = {}, bool trigger = false);

}  // namespace prefab_parts

}  // namespace leap
