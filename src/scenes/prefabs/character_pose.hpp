#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class PlayerController;
class SpriteRenderer;

/// Shows a character's standing picture while it is on a platform and its jumping picture
/// while it is in the air.
class CharacterPose final : public Component {
public:
    Ref<PlayerController> player;
    Ref<SpriteRenderer> picture;
    SpritePtr standing;
    SpritePtr jumping;

    void lateUpdate() override;
};

}  // namespace leap
