/*
 * Switches scenes by emptying the world and running the new scene's build function. Requests made
 * during a frame are only noted; endFrame carries them out, first the background load, then the
 * plain one, so running hooks keep their objects. Both end in loadNow.
 */
#include "platform/engine/scene_manager.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/log.hpp"
#include "platform/engine/world.hpp"

namespace leap {

void SceneManager::registerScene(int index, Builder builder) {
    builders_[index] = std::move(builder);
}

void SceneManager::loadScene(int index) {
    if (!hasScene(index)) {
        logError("engine: no scene with index " + std::to_string(index));
        return;
    }
    pending_ = index;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int index) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!hasScene(index)) {
        logError("engine: no scene with index " + std::to_string(index));
        return operation;
    }
    async_ = operation;
    asyncIndex_ = index;
    asyncFrames_ = 0;
    return operation;
}

void SceneManager::endFrame() {
    if (async_) {
        asyncFrames_ = std::min(asyncFrames_ + 1, kAsyncLoadFrames);
        // Climbs 0.1 a frame: 0.1 after the first, 0.9 after the ninth, where the capped count
        // holds it until activation is allowed.
        async_->progress = 0.9f * static_cast<float>(asyncFrames_) / kAsyncLoadFrames;
        if (asyncFrames_ == kAsyncLoadFrames && async_->allowSceneActivation) {
            // Emptied before the load, so a background load requested while the scene builds keeps
            // its own slot.
            std::shared_ptr<AsyncOperation> finished = std::move(async_);
            loadNow(asyncIndex_);
            finished->progress = 1.0f;
            finished->isDone = true;
        }
    }
    if (pending_ >= 0) {
        const int index = pending_;
        // Cleared first, so a loadScene call made during the build stays pending for the next
        // frame.
        pending_ = -1;
        loadNow(index);
    }
}

void SceneManager::loadNow(int index) {
    std::vector<GameObject*> leaving;
    for (Transform* root : world_.roots()) {
        if (root->gameObject().sceneIndex() != -1) {
            leaving.push_back(&root->gameObject());
        }
    }
    for (GameObject* object : leaving) {
        world_.destroy(*object);
    }
    // Removes the old objects now, so their last hooks run before the active index changes.
    world_.flushDestroyed();
    active_ = index;
    building_ = index;
    world_.beginConstruction();
    builders_.at(index)(world_);
    world_.endConstruction();
    building_ = -1;
}

}  // namespace leap
