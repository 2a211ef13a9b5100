/*
 * Lets the component whose claim on the world's instance slot succeeds keep its object across
 * scene loads; one whose claim fails destroys only itself.
 */
#include "gameplay/dont_destroy_video_on_load.hpp"

#include "core/services.hpp"
#include "platform/engine/world.hpp"

namespace leap {

DontDestroyVideoOnLoad* DontDestroyVideoOnLoad::videoBG(World& world) {
    return world.system<Services>().instances().find<DontDestroyVideoOnLoad>();
}

void DontDestroyVideoOnLoad::awake() {
    if (!world().system<Services>().instances().claim(*this)) {
        world().destroy(*this);
        return;
    }
    world().dontDestroyOnLoad(gameObject());
}

}  // namespace leap
