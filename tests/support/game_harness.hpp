#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "analytics/analytics_facade.hpp"
#include "core/level_handler.hpp"
#include "core/pref_keys.hpp"
#include "core/services.hpp"
#include "gameplay/camera_follow.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/player_controller.hpp"
#include "gameplay/scene_handler.hpp"
#include "gameplay/sound_manager.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/level_fail_handler.hpp"
#include "menus/menu_handler.hpp"
#include "menus/pause_menu_handler.hpp"
#include "platform/app/application.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/services/house_ad_network.hpp"
#include "platform/services/recording_analytics_sink.hpp"
#include "platform/services/settable_clock.hpp"
#include "platform/storage/memory_store.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_registry.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "scenes/ads_layer.hpp"
#include "scenes/content.hpp"
#include "scenes/game_purchase_store.hpp"
#include "scenes/game_scenes.hpp"
#include "scenes/game_systems.hpp"
#include "scenes/main_scene.hpp"
#include "scenes/purchase_layer.hpp"
#include "support/analytics_names.hpp"
#include "support/borrowed.hpp"
#include "support/scripted_ads.hpp"
#include "support/scripted_cloud.hpp"

namespace leap::test {

/// The real game in a 540x960 headless world, built by the game's own scene builders,
/// driven as a player would: frames and game seconds, taps on the screen and presses of
/// buttons by object path through the event system. Its services are the test's: an
/// in-memory store, a recording analytics sink, a clock that runs in real time until a
/// test sets it, the game's purchase store, and scripted cloud and ad managers that answer
/// as the offline ones do until a test says otherwise. They outlive a restart, as saved
/// data does.
class GameHarness final {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    /// Frames a wait may spend with game time frozen (time scale 0) before giving up.
    static constexpr int kFrozenFramesAllowed = 600;
    /// Frames a loading screen (6.25 game seconds) may take at any time scale.
    static constexpr int kLoadingFramesAllowed = 1200;

    /// The scene the game opens with: the main scene, as most tests want, or the splash, as
    /// a launch does.
    enum class Opening { MainScene, Splash };

    struct Options {
        std::uint32_t seed = 1234;
        /// Fills the store before the first start, as a previous session would have left it.
        std::function<void(MemoryStore&)> prepare;
        Opening opening = Opening::MainScene;
        /// False: no scene is built until `start` (or `load`), so a test can first set the
        /// saved data and the doubles the start reads; until then the world is empty, but
        /// the game's store and clock already reach the harness's.
        bool startNow = true;
        /// Real seconds of one frame.
        float frameSeconds = kFrameSeconds;
        /// With settings, the game's own ads run on a house ad network that behaves by
        /// them: the ads' layer with the live ad manager is there from the first scene on,
        /// in place of the scripted ads.
        std::optional<HouseAdSettings> houseAds;
        /// The purchase listener and the store's dialog are there from the first scene on,
        /// as after a launch through the splash, in place of the scripted purchase state.
        bool purchaseListener = false;
    };

    /// The options of a harness on the main scene whose purchases go through the game's own
    /// store, its listener and its dialog (and, with `houseAds`, whose ads are real too).
    static Options withPurchases(std::optional<HouseAdSettings> houseAds = std::nullopt) {
        Options options;
        options.purchaseListener = true;
        options.houseAds = std::move(houseAds);
        return options;
    }

    /// The options of a harness that plays the game's real ads on a house ad network with
    /// `settings` (the content's when not given).
    static Options withHouseAds(std::optional<HouseAdSettings> settings = std::nullopt,
                                Opening opening = Opening::MainScene) {
        Options options;
        options.opening = opening;
        options.houseAds = settings ? *settings : gameContent().ads.network;
        return options;
    }

    /// The options of a harness that starts only once the test calls `start` or `load`.
    static Options startedLater(Opening opening = Opening::MainScene,
                                float frameSeconds = kFrameSeconds) {
        Options options;
        options.opening = opening;
        options.startNow = false;
        options.frameSeconds = frameSeconds;
        return options;
    }

    MemoryStore store;
    RecordingAnalyticsSink analytics;
    SettableClock clock;
    ScriptedAds ads;
    ScriptedCloud cloud;
    /// What the purchase store reported; the splash's purchase listener answers instead
    /// once it lives.
    OfflinePurchaseManager purchases;
    /// The purchase store's record of receipts and pending purchases, which outlives a
    /// restart as the store's own data does.
    std::shared_ptr<PurchaseLedger> purchaseLedger = std::make_shared<PurchaseLedger>();
    /// Makes the purchase store of each start: the game's own on `purchaseLedger` unless a
    /// test says otherwise.
    std::function<std::shared_ptr<PurchaseStore>()> makePurchaseStore = [this] {
        return makeGamePurchaseStore(purchaseLedger, purchaseStoreSettings);
    };
    /// How that store behaves: the content's settings, but started at once, as the splash
    /// would have waited for it.
    PurchaseStoreSettings purchaseStoreSettings = [] {
        PurchaseStoreSettings settings = gameContent().purchaseStore.store;
        settings.initializeSeconds = 0.0f;
        return settings;
    }();
    /// Makes the cloud client of each start; unset, the game has no cloud service and the
    /// scripted cloud manager answers. With a client, the splash makes the real cloud
    /// manager, which answers instead once it lives.
    std::function<std::shared_ptr<CloudClient>()> makeCloudClient;
    /// Runs after every frame the harness steps: a test of a real service waits there for
    /// the requests of the frame, so every answer is in before the next frame polls.
    std::function<void()> afterEachFrame;

    explicit GameHarness(Options options)
        : opening_(options.opening),
          frameSeconds_(options.frameSeconds),
          houseAds_(std::move(options.houseAds)),
          purchaseListener_(options.purchaseListener) {
        random_.seed(options.seed);
        if (options.prepare) {
            options.prepare(store);
        }
        if (options.startNow) {
            start();
        } else {
            makeWorld();
        }
    }
    /// Builds the opening scene and runs its first frame.
    explicit GameHarness(std::uint32_t seed = 1234,
                         std::function<void(MemoryStore&)> prepare = nullptr,
                         Opening opening = Opening::MainScene)
        : GameHarness(Options{seed, std::move(prepare), opening, true, kFrameSeconds, {}, false}) {}
    ~GameHarness() { world_.reset(); }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Starts the game: `load`, then its first frame.
    void start(const std::function<void(World&)>& beforeScene = {}) {
        load(beforeScene);
        frames(1);
    }
    /// Builds the opening scene in a new world, without running a frame yet. `beforeScene`,
    /// when given, runs on the new world once the game's scenes are registered: it may add
    /// objects that live on from an earlier scene, or wrap a scene's builder.
    void load(const std::function<void(World&)>& beforeScene = {}) {
        makeWorld();
        world_->system<Input>().setScreenSize(540, 960);
        registerGameScenes(*world_);
        if (houseAds_) {
            buildAdsLayer(*world_, gameContent());
        }
        if (purchaseListener_ && opening_ == Opening::MainScene) {
            buildPurchaseLayer(*world_, gameContent());
        }
        if (beforeScene) {
            beforeScene(*world_);
        }
        world_->scenes().loadNow(opening_ == Opening::Splash ? 0 : 1);
    }
    /// Has the purchase listener and the store's dialog built from the next `start` on, for
    /// a harness made with `startedLater`.
    void purchaseListenerForTests() { purchaseListener_ = true; }
    /// Quits and starts the game again on the same saved data, as a player would.
    void restart() { start(); }

    World& world() { return *world_; }
    Services& services() { return world_->system<Services>(); }
    /// The house ad network of this start; null unless the harness plays real ads.
    HouseAdNetwork* houseAdNetwork() { return houseAdNetwork_.get(); }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            step();
        }
    }
    /// Runs frames until `seconds` of game time have passed; false when game time stood
    /// still too long.
    bool gameSeconds(double seconds) {
        const double until = world_->timeState().time + seconds;
        int frozen = 0;
        while (world_->timeState().time + 1e-6 < until) {
            const double before = world_->timeState().time;
            step();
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
            step();
        }
        return done();
    }

    /// Starts Classic level `level` in `environment` as the command line does: an early
    /// level shows its tutorial.
    bool startLevel(int level, int environment = 0) {
        const bool started = startClassicLevel(*world_, level, environment);
        frames(1);
        return started;
    }
    /// Starts an Infinite run in `environment` as the menu does once Infinite mode is open.
    bool startInfinite(int environment = 0) {
        const bool started = startInfiniteRun(*world_, environment);
        frames(1);
        return started;
    }
    /// Starts Classic level `level` in `environment` as the play button does, past the
    /// tutorial phase when `pastTutorial` (otherwise the saved tutorial flag decides). A
    /// loading screen that is up is waited out first, as a player must.
    bool playLevel(int level, bool pastTutorial = false, int environment = 0) {
        frameUntil([this] { return !isLoading(); }, kLoadingFramesAllowed);
        if (pastTutorial) {
            store.setInt(keys::kIsTutorialShown, 1);
        }
        const bool started = playClassicLevel(*world_, level, environment);
        frames(1);
        return started;
    }

    /// Gives the level holder `level` and its difficulty class, as a previous run would
    /// have left them.
    void storeLevel(int level) {
        levels().levelNumber = level;
        levels().DifficultyNumber = level / 3 + 1;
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
    /// Taps the button at `path` as a finger would (press, release, then three frames);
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
    /// Drags a finger across the screen from `from` to `to` (reference canvas points) in
    /// six moves, one frame each, then lifts it.
    void swipe(Vec2 from, Vec2 to) {
        Input& input = world_->system<Input>();
        const auto window = [this](Vec2 canvasPoint) {
            return world_->system<CanvasRegistry>().canvases().front()->canvasToScreen(canvasPoint);
        };
        constexpr int kMoves = 6;
        input.pressPointer(0, window(from));
        frames(1);
        for (int move = 1; move <= kMoves; ++move) {
            const float t = static_cast<float>(move) / kMoves;
            input.movePointer(0, window(from + (to - from) * t));
            frames(1);
        }
        input.releasePointer(0, window(to));
        frames(3);
    }
    /// A tap in the open upper middle of the screen, over no control.
    bool tapToJump() { return tap({600.0f, 1500.0f}); }
    /// Closes the special offers a fresh start opens over the main menu, as the player's
    /// first tap does; false when they are not up.
    bool closeSpecialOffers() { return press("Canvas/SpecialOffersScreen/Panel/CloseButton"); }
    /// Presses and releases the back key.
    void backKey() {
        world_->system<Input>().pressKey(Key::Escape);
        frames(1);
        world_->system<Input>().releaseKey(Key::Escape);
        frames(1);
    }

    int pref(std::string_view key, int fallback = 0) const { return store.getInt(key, fallback); }
    HeadlessAudioDevice& audio() { return *world_->system<AudioSystem>().headless(); }
    /// Progression events sent so far, each as "status:name:name".
    std::vector<std::string> progressionEvents() const {
        std::vector<std::string> found;
        for (const AnalyticsEvent& event : analytics.events()) {
            if (event.kind != "progression") {
                continue;
            }
            std::string text;
            for (const AnalyticsField& field : event.fields) {
                if (!text.empty()) {
                    text += ':';
                }
                if (const auto* number = std::get_if<std::int64_t>(&field.value)) {
                    text += std::to_string(*number);
                } else {
                    text += std::get<std::string>(field.value);
                }
            }
            found.push_back(text);
        }
        return found;
    }

    /// Design event identifiers sent so far, in order.
    std::vector<std::string> designEvents() const {
        std::vector<std::string> found;
        for (const AnalyticsEvent& event : analytics.events()) {
            if (event.kind == "design") {
                found.push_back(std::get<std::string>(event.fields.front().value));
            }
        }
        return found;
    }
    /// Ad events sent so far, each as "action type placement" in the analytics service's
    /// names ("FailedShow Interstitial leapling-house-interstitial-1").
    std::vector<std::string> adEvents() const {
        std::vector<std::string> found;
        for (const AnalyticsEvent& event : analytics.events()) {
            if (event.kind != "ad") {
                continue;
            }
            const auto code = [&event](std::size_t field) {
                return std::get<std::int64_t>(event.fields[field].value);
            };
            std::string text = adActionName(static_cast<AdEventAction>(code(0))) + " " +
                               adTypeName(static_cast<AdEventType>(code(1)));
            if (std::get<std::string>(event.fields[2].value) != "admob") {
                text += " (network " + std::get<std::string>(event.fields[2].value) + ")";
            }
            found.push_back(text + " " + std::get<std::string>(event.fields[3].value));
        }
        return found;
    }

    SceneHandler& run() { return SceneHandler::Instance(*world_); }
    LevelHandler& levels() { return *run().levelHandler; }
    PlatformSpawner& spawner() { return *run().platformSpawner; }
    CameraFollow& follower() { return *run().cam->gameObject().getComponent<CameraFollow>(); }
    MenuHandler& menu() { return *MenuHandler::Instance(*world_); }
    GameplayUIHandler& hud() { return *menu().gamePlayUIHandler; }
    Slider& bar() { return *hud().powerSlider; }
    PauseMenuHandler& pause(bool withNativeAd = false) {
        return withNativeAd ? *menu().pauseMenuHandlerWithNativeAd : *menu().pauseMenuHandler;
    }
    LevelCompleteHandler& levelComplete(bool withNativeAd = false) {
        return withNativeAd ? *menu().levelCompleteHandlerWithNativeAd
                            : *menu().levelCompleteHandler;
    }
    LevelFailHandler& levelFail(bool withNativeAd = false) {
        return withNativeAd ? *menu().levelFailHandlerWithNativeAd : *menu().levelFailHandler;
    }
    SoundManager& sound() { return SoundManager::Instance(*world_); }
    AudioSource& music() { return *sound().bg; }
    AudioSource& sfx() { return *sound().sfx; }
    PlayerController* player() {
        const Ref<GameObject>& body = run().spawnedPlayer;
        return body ? body->getComponent<PlayerController>() : nullptr;
    }
    /// True while either loading screen is up.
    bool isLoading() {
        const MenuHandler& menus = menu();
        return (menus.loadingScreen && menus.loadingScreen->activeInHierarchy()) ||
               (menus.loadingScreenWithNativeAd &&
                menus.loadingScreenWithNativeAd->activeInHierarchy());
    }
    /// Runs until the character stands on a platform with the bar free to move.
    bool settle() {
        return frameUntil([this] { return player() != nullptr && player()->isGrounded; }, 600) &&
               (frames(10), true);
    }

private:
    void step() {
        world_->step(frameSeconds_);
        if (afterEachFrame) {
            afterEachFrame();
        }
    }

    /// A new, empty world (ending the current one) whose services are the harness's.
    void makeWorld() {
        if (world_) {
            random_ = world_->random();
        }
        world_.reset();
        world_ = std::make_unique<World>();
        addGameSystems(*world_);
        world_->random() = random_;
        Services& services = world_->system<Services>();
        services.useStore(borrowed(store));
        services.useAnalytics(borrowed(analytics));
        services.useClock(borrowed<const Clock>(clock));
        services.usePurchaseStore(makePurchaseStore());
        services.useAds(borrowed<AdManager>(ads));
        services.useCloud(borrowed<CloudManager>(cloud));
        services.usePurchases(borrowed<PurchaseManager>(purchases));
        houseAdNetwork_.reset();
        if (houseAds_) {
            houseAdNetwork_ = std::make_shared<HouseAdNetwork>(*houseAds_);
            services.useAdNetwork(houseAdNetwork_);
        }
        services.useCloudClient(makeCloudClient ? makeCloudClient() : nullptr);
        world_->system<Application>().setUrlOpener([](const std::string&) { return true; });
    }

    Opening opening_;
    float frameSeconds_;
    std::optional<HouseAdSettings> houseAds_;
    bool purchaseListener_ = false;
    std::shared_ptr<HouseAdNetwork> houseAdNetwork_;
    // The generator as the last world left it: a restart goes on drawing from it, so a
    // seeded test plays the same whatever number of starts it makes.
    Random random_;
    std::unique_ptr<World> world_;
};

}  // namespace leap::test
