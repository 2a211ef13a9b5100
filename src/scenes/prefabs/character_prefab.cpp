#include "scenes/prefabs/character_prefab.hpp"

#include <string>

#include "gameplay/player_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "scenes/art_library.hpp"
#include "scenes/prefabs/character_pose.hpp"
#include "scenes/prefabs/physics_layers.hpp"
#include "scenes/prefabs/prefab_parts.hpp"

namespace leap {

namespace {

/// The preview assumes impulse / 0.7 as the launch velocity.
constexpr float kCharacterMass = 0.7f;
constexpr float kPictureSize = 0.7f;
constexpr int kCharacterOrder = 10;

Ref<GameObject> effectRing(World& world, Transform& parent, const char* name,
                           const char* spriteName) {
    GameObject& ring = prefab_parts::spriteChild(
        world, parent, name, spriteName, {0.0f, 0.0f, 0.0f}, {1.05f, 1.05f}, kCharacterOrder + 1);
    auto& pulse = ring.addComponent<Animator>();
    pulse.addState("glow", AnimationClip::pulse(0.08f, 0.8f));
    ring.setActive(false);
    return ring;
}

}  // namespace

Prefab makeCharacterPrefab(int index) {
    const std::string art = "character_" + std::to_string(index);
    const std::string jumpArt = art + "_jump";
    return Prefab("Player" + std::to_string(index), [art, jumpArt](World& world) -> GameObject& {
        GameObject& body = world.createObject("Player");
        body.setTag("Player");
        body.setLayer(layers::kPlayer);
        auto& rigidbody = body.addComponent<Rigidbody2D>();
        rigidbody.setMass(kCharacterMass);
        rigidbody.setFreezeRotation(true);
        rigidbody.setInterpolation(RigidbodyInterpolation2D::Interpolate);
        // The first two boxes are the solid shape a hazard switches off; the third is the
        // sensor that keeps meeting platforms, coins and the fall zone.
        // The feet are the widest part, so the character never perches on a platform's
        // corner by its body, and the sensor is narrower still, so it only reports a
        // platform the feet stand on.
        prefab_parts::addBox(body, {0.3f, 0.42f}, {0.0f, 0.07f});
        prefab_parts::addBox(body, {0.36f, 0.14f}, {0.0f, -0.23f});
        prefab_parts::addBox(body, {0.28f, 0.6f}, {0.0f, -0.03f}, true);

        GameObject& picture = world.createObject("Picture", &body.transform());
        auto& renderer =
            prefab_parts::addSprite(picture, art, {kPictureSize, kPictureSize}, kCharacterOrder);
        auto& animator = picture.addComponent<Animator>();
        animator.addState("idle", AnimationClip::idle());
        animator.addState("jump", AnimationClip::squashStretch(0.18f, 0.35f));
        animator.addTransition("jump", "jump");
        auto& pose = picture.addComponent<CharacterPose>();
        pose.picture = renderer;
        pose.standing = renderer.sprite;
        pose.jumping = world.system<ArtLibrary>().sprite(jumpArt);

        auto& line = body.addComponent<LineRenderer>();
        line.width = 0.07f;
        line.color = {1.0f, 1.0f, 1.0f, 0.85f};
        line.sortingOrder = kCharacterOrder - 1;
        line.setEnabled(false);

        auto& player = body.addComponent<PlayerController>();
        player.rb = rigidbody;
        player.lineRenderer = line;
        player.CollidableLayers = layers::bit(layers::kPlatform);
        player.ParabolaVfx = effectRing(world, body.transform(), "ParabolaVfx", "ring_parabola");
        player.ShieldVfx = effectRing(world, body.transform(), "ShieldVfx", "ring_shield");
        player.InvincibilityVfx =
            effectRing(world, body.transform(), "InvincibilityVfx", "ring_invincibility");
        pose.player = player;
        return body;
    });
}

}  // namespace leap
