#pragma once

#include "core/live_instance.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/ref.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/transform.hpp"

namespace leap {

class SceneHandler;

/// A bird of the basic environment: flies leftwards for 20 s and drops one egg 3–7 s after
/// it appears. The bird itself is harmless.
class BirdController final : public Component {
public:
    Prefab eggPrefab;
    /// Child marker the egg falls from.
    Ref<Transform> eggSpawnPosition;

    void start() override;
    void update() override;
    /// Starts the countdown to the one egg.
    void spawnEgg();

private:
    Routine eggDropping();

    /// The run controller, asked of the world once.
    LiveInstance<SceneHandler> run_;
};

}  // namespace leap
