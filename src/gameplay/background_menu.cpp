/*
 * Scrolls a backdrop by moving the texture offset of the material found in awake; without a sprite
 * renderer it warns once and leaves the picture still.
 */
#include "gameplay/background_menu.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/log.hpp"
#include "platform/engine/time.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace leap {

void BackgroundMenu::awake() {
    SpriteRenderer* renderer = getComponent<SpriteRenderer>();
    if (renderer == nullptr) {
        logWarning("background: the menu backdrop " + gameObject().path() +
                   " has no sprite renderer; it does not scroll");
        return;
    }
    materialOwner = renderer;
    material = &renderer->material;
}

void BackgroundMenu::update() {
    // With a speed of 0.5 the offset grows by 0.05 each game second.
    scrollOffset += scrollSpeed * time().deltaTime() / 10.0f;
    if (materialOwner) {
        material->mainTextureOffset = {scrollOffset, 0.0f};
    }
}

}  // namespace leap
