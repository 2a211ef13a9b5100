#pragma once

#include "gameplay/platform_type.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/transform.hpp"

namespace leap {

/// Marks a platform: its kind and the point where a respawned character is placed. It has
/// no behaviour; the character reads it from its contacts.
class platformHandler final : public Component {
public:
    PlatformType platformType = PlatformType::BASIC;
    /// Child marker for a respawn; may be empty.
    Ref<Transform> playerSpawnPosition;
};

}  // namespace leap
