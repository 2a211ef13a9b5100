#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/services.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/player_controller.hpp"
#include "gameplay/scene_handler.hpp"
#include "menus/menu_handler.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/services/recording_analytics_sink.hpp"
#include "platform/storage/memory_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_registry.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/text.hpp"
#include "scenes/game_purchase_store.hpp"
#include "scenes/game_scenes.hpp"
#include "scenes/main_scene.hpp"
#include "support/borrowed.hpp"

namespace leap::test {

/// The real main scene in a 540x960 headless world, with an in-memory store, a recording
/// analytics sink and a seeded generator, driven as a player would: frames and game
/// seconds, taps on the screen and presses of buttons by object path through the event
/// system.
class GameHarness final {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    /// Frames a wait may spend with game time frozen (time scale 0) before giving up.
    static constexpr int kFrozenFramesAllowed = 600;

    /// The scene the game opens with: the main scene, as most tests want, or the splash, as
    /// a launch does.
    enum class Opening { MainScene, Splash };

    MemoryStore store;
    RecordingAnalyticsSink analytics;

    /// Builds the scene and runs its first frame. `prepare` may fill the store first, as a
    /// previous session would have left it.
    explicit GameHarness(std::uint32_t seed = 1234, void (*prepare)(MemoryStore&) = nullptr,
                         Opening opening = Opening::MainScene)
        : opening_(opening) {
        Random::seed(seed);
        if (prepare != nullptr) {
            prepare(store);
        }
        boot();
    }
    ~GameHarness() { world_.reset(); }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    World& world() { return *world_; }

    /// Quits and starts the game again on the same saved data, as a player would.
    void restart() {
        world_.reset();
        boot();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            world_->step(kFrameSeconds);
        }
    }
    /// Runs frames until `seconds` of game time have passed; false when game time stood
    /// still too long.
    bool gameSeconds(double seconds) {
        const double until = world_->timeState().time + seconds;
        int frozen = 0;
        while (world_->timeState().time + 1e-6 < until) {
            const double before = world_->timeState().time;
            world_->step(kFrameSeconds);
            frozen = world_->timeState().time > before ? 0 : frozen + 1;
            if (frozen > kFrozenFramesAllowed) {
                return false;
            }
        }
        return true;
    }
    /// Runs frames until `done()` holds; false when `maxFrames` passed first.
    template <class Done>
    bool frameUntil(Done done, int maxFrames = 1800) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            world_->step(kFrameSeconds);
        }
        return done();
    }

    /// Starts Classic level `level` in `environment` as the menu would.
    bool startLevel(int level, int environment = 0) {
        const bool started = startClassicLevel(level, environment);
        frames(1);
        return started;
    }

    GameObject* find(std::string_view path) const { return world_->findPath(path); }
    bool isShown(std::string_view path) const {
        const GameObject* object = find(path);
        return object != nullptr && object->activeInHierarchy();
    }
    std::string text(std::string_view path) const {
        const GameObject* object = find(path);
        const Text* label = object != nullptr ? object->getComponent<Text>() : nullptr;
        return label != nullptr ? label->text() : "<no text at " + std::string(path) + ">";
    }
    /// Whether a tap on the object would press it, and if not, why.
    Clickability clickability(std::string_view path) {
        const GameObject* object = find(path);
        return object != nullptr ? world_->system<EventSystem>().clickability(*object)
                                 : Clickability::Inactive;
    }
    /// Taps the button at `path` as a finger would (press, release, one more frame);
    /// false, with nothing tapped, when it cannot be pressed.
    bool press(std::string_view path) {
        const GameObject* object = find(path);
        if (object == nullptr || !world_->system<EventSystem>().tapObject(*object)) {
            return false;
        }
        frames(3);
        return true;
    }
    /// Taps the screen at a point of the 1080x1920 reference canvas (origin bottom left).
    bool tap(Vec2 canvasPoint) {
        const auto& canvases = world_->system<CanvasRegistry>().canvases();
        if (canvases.empty() || !world_->system<EventSystem>().tapScreen(
                                    canvases.front()->canvasToScreen(canvasPoint))) {
            return false;
        }
        frames(3);
        return true;
    }
    /// A tap in the open upper middle of the screen, over no control.
    bool tapToJump() { return tap({600.0f, 1500.0f}); }

    int pref(std::string_view key, int fallback = 0) const { return store.getInt(key, fallback); }
    const HeadlessAudioDevice& audio() { return *world_->system<AudioSystem>().headless(); }

    SceneHandler& run() { return SceneHandler::Instance(); }
    MenuHandler& menu() { return *MenuHandler::Instance; }
    GameplayUIHandler& hud() { return *MenuHandler::Instance->gamePlayUIHandler; }
    PlayerController* player() {
        const Ref<GameObject>& body = run().spawnedPlayer;
        return body ? body->getComponent<PlayerController>() : nullptr;
    }
    /// Runs until the character stands on a platform with the bar free to move.
    bool settle() {
        return frameUntil([this] { return player() != nullptr && player()->isGrounded; }, 600) &&
               (frames(10), true);
    }

private:
    void boot() {
        world_ = std::make_unique<World>();
        Services& services = world_->system<Services>();
        services.useStore(borrowed(store));
        services.useAnalytics(borrowed(analytics));
        services.usePurchaseStore(makeGamePurchaseStore());
        world_->system<Input>().setScreenSize(540, 960);
        registerGameScenes(*world_);
        world_->scenes().loadNow(opening_ == Opening::Splash ? 0 : 1);
        frames(1);
    }

    Opening opening_;
    std::unique_ptr<World> world_;
};

}  // namespace leap::test
