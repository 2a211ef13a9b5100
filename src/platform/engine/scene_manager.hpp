#pragma once

#include <functional>
#include <map>
#include <memory>

namespace leap {

class World;

/// A background scene load. Held back (`allowSceneActivation` false), its progress stops
/// at 0.9; once allowed, the scene replaces the loaded one and `isDone` turns true.
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

/// The scenes of the game, each built by a function, loaded by index.
class SceneManager final {
public:
    using Builder = std::function<void(World&)>;

    /// Frames a background load takes to reach 0.9.
    static constexpr int kAsyncLoadFrames = 9;

    explicit SceneManager(World& world) : world_(world) {}

    void registerScene(int index, Builder builder);
    bool hasScene(int index) const { return builders_.contains(index); }
    /// Replaces the loaded scene at the end of this frame: every object that does not
    /// survive loads is destroyed, then the scene is built.
    void loadScene(int index);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int index);
    /// Index of the loaded scene; -1 before the first load.
    int activeSceneIndex() const { return active_; }
    /// The index objects created now belong to.
    int buildingSceneIndex() const { return building_ >= 0 ? building_ : active_; }

    /// Advances background loads and performs a pending load; the world calls it at the
    /// end of each frame.
    void endFrame();
    /// Builds scene `index` now, replacing the loaded one. Not for use inside hooks.
    void loadNow(int index);

private:
    World& world_;
    std::map<int, Builder> builders_;
    int active_ = -1;
    int building_ = -1;
    int pending_ = -1;
    std::shared_ptr<AsyncOperation> async_;
    int asyncIndex_ = -1;
    int asyncFrames_ = 0;
};

}  // namespace leap
