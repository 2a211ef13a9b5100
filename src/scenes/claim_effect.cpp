/*
 * Packs the burst into a prefab: on each spawn the factory builds a root with two animated
 * pictures and schedules the root's own destruction, so the spawner has nothing to clean up.
 */
#include "scenes/claim_effect.hpp"

#include "platform/anim/animator.hpp"
#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "scenes/art_library.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {
namespace {

constexpr float kLifeSeconds = 1.0f;

void animate(GameObject& object, AnimationClip clip) {
    auto& animator = object.addComponent<Animator>();
    animator.addState("Burst", clip);
}

}  // namespace

Prefab claimEffectPrefab(Vec2 size) {
    // The size is captured by value because the factory runs after this function has returned.
    return Prefab("ClaimEffect", [size](World& world) -> GameObject& {
        GameObject& root = world.createObject("ClaimEffect");
        auto& shape = root.addComponent<RectTransform>();
        shape.setSizeDelta(size);
        Image& shine =
            ui_parts::image(world, "Shine", root.transform(), "Shine3", {0.0f, 0.0f}, size);
        animate(shine.gameObject(), AnimationClip::spin(-360.0f, 1.5f));
        Image& star =
            ui_parts::image(world, "Star", root.transform(), "Shine3", {0.0f, 0.0f}, size * 0.55f);
        star.setColor({1.0f, 0.95f, 0.6f, 1.0f});
        // Half the life, 0.5 seconds, so it follows a change of kLifeSeconds.
        animate(star.gameObject(), AnimationClip::pulse(0.4f, kLifeSeconds / 2.0f));
        world.destroy(root, kLifeSeconds);
        return root;
    });
}

}  // namespace leap
