#pragma once

#include "gameplay/collectable_type.hpp"
#include "platform/engine/component.hpp"

namespace leap {

/// A pickup on an Infinite-mode platform. When the character touches it, it gives what its
/// kind says (a life with no upper limit, a gem, or one powerup) and is removed.
class InfiniteModeCollectables final : public Component {
public:
    CollectableType collectableType = CollectableType::LIVE;

    /// Entry by an object tagged "Player": the grant, the HUD label it changes, and the
    /// pickup's removal. A character meets it with several colliders; it gives once.
    void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace leap
