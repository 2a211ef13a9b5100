/*
 * Uses a static reference as a first-come claim, tested before it is set.
 */
#include "gameplay/dont_destroy_video_on_load.hpp"

#include "platform/engine/world.hpp"

namespace leap {

void DontDestroyVideoOnLoad::awake() {
    if (videoBG) {
        destroy(*this);
        return;
    }
    videoBG = this;
    world().dontDestroyOnLoad(gameObject());
}

}  // namespace leap
