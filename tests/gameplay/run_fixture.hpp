/*
 * Builds, for each test, a world with sound, a run, a HUD and menu screens, all wired by hand, and
 * gives the test helpers to step time, tap buttons and read what is on screen. The constructor
 * plugs in the in-memory store and the analytics sink, then builds the parts in dependency order
 * and steps one frame. Tests start a level through the run controller and reach buttons by their
 * path under the canvas, so object names here are part of what tests depend on. The world holds
 * the objects, and the fixture's pointers only refer to them.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/level_handler.hpp"
#include "core/pref_store.hpp"
#include "core/services.hpp"
#include "gameplay/camera_follow.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/player_controller.hpp"
#include "gameplay/scene_handler.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/level_fail_handler.hpp"
#include "menus/menu_handler.hpp"
#include "menus/pause_menu_handler.hpp"
#include "menus/sound_manager.hpp"
#include "monetisation/native_ad_display.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/game_clips.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/services/recording_analytics_sink.hpp"
#include "platform/storage/memory_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "support/borrowed.hpp"

namespace leap {

/// A small main scene for run and screen tests: the HUD with its bar, labels, tutorial
/// groups, powerup and walk buttons; the run controller with a level holder, a spawner of
/// bare platforms and a shield floor, and a bare character; the menu handler with the
/// pause, level-complete and level-fail screens (plain variants, and native-ad variants
/// with a panel); the sound manager. Saved data and analytics are fresh per test.
class RunFixture : public ::testing::Test {
protected:
    // One step at 60 Hz, so 60 calls of frame() feed the world one second of real time.
    static constexpr float kFrame = 1.0f / 60.0f;

    // The order matters: the store and sink go in before the saved value below is written and
    // before a component is built. buildScreens comes after buildHud because it uses both the
    // canvas and the HUD pointer made there.
    RunFixture() {
        Services& services = world.system<Services>();
        services.useStore(test::borrowed(store));
        services.useAnalytics(test::borrowed(analytics));
        // The menus' start would otherwise give the first-run powerups these tests start
        // without.
        PrefStore::setInt("FreePowerupsGiven", 1);
        world.system<Input>().setScreenSize(540, 960);
        buildSound();
        buildRun();
        buildHud();
        buildScreens();
        frame();
    }

    // This is the one place where the fixture advances the world; the other helpers go through it,
    // so they all use the same step length.
    void frame() { world.step(kFrame); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    /// Steps frames until `seconds` of game time have passed.
    void gameSeconds(double seconds) {
        // The end time is fixed once, before stepping. There is no frame cap, so the loop ends
        // only if Time::time() advances; call it while the game clock is running. The last frame
        // may overshoot the target by up to one step.
        const double until = Time::time() + seconds;
        while (Time::time() < until) {
            frame();
        }
    }
    /// Presses and releases the button at `path` through the event system.
    void press(const std::string& path) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test body
        // runs on with the failure recorded. After a successful tap two frames pass, which gives
        // the handlers' effects time to show before the test looks.
        GameObject* object = world.findPath(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(world.system<EventSystem>().tapObject(*object)) << path;
        frames(2);
    }
    // A path that matches nothing counts as not shown, so a misspelt path also gives false. The
    // check uses the whole parent chain: a button that is active itself is still not shown while
    // its screen is inactive.
    bool shown(const std::string& path) {
        GameObject* object = world.findPath(path);
        return object != nullptr && object->activeInHierarchy();
    }
    // An unset reference gives false, but a set one must point to an object with a Button, because
    // the component is used without a check.
    bool interactable(const Ref<GameObject>& button) {
        return button && button->getComponent<Button>()->interactable();
    }
    // Unlike interactable(), this needs a set reference as well as an Image on the object.
    float fill(const Ref<GameObject>& button) {
        return button->getComponent<Image>()->fillAmount();
    }
    // Null while the run has no spawned character. Ask again after a restart or respawn instead of
    // keeping the pointer, since the run's spawnedPlayer may then be another object.
    PlayerController* player() {
        return run->spawnedPlayer ? run->spawnedPlayer->getComponent<PlayerController>() : nullptr;
    }
    /// Starts `level` as the play button would, past the tutorial phase when `skipTutorial`.
    void startLevel(int level, bool skipTutorial = false) {
        // The level number and the tutorial value must be in place before run->startLevel() is
        // called. Passing false leaves the stored value as it is, so a start with true also
        // affects later starts in the same test.
        levels->levelNumber = level;
        if (skipTutorial) {
            PrefStore::setInt("isTutorialShown", 1);
        }
        run->startLevel();
        frame();
    }

    // The store and sink are declared before the world on purpose: members are destroyed in
    // reverse order, so both outlive the world whose services borrow them. Moving them below it
    // would leave the services with dangling references during teardown.
    MemoryStore store;
    RecordingAnalyticsSink analytics;
    World world;
    // These are non-owning pointers into the world, set by the build methods. Each stays valid
    // only as long as its object lives.
    GameObject* canvasObject = nullptr;
    SoundManager* sound = nullptr;
    AudioSource* sfx = nullptr;
    AudioSource* music = nullptr;
    SceneHandler* run = nullptr;
    LevelHandler* levels = nullptr;
    PlatformSpawner* spawner = nullptr;
    MenuHandler* menu = nullptr;
    GameplayUIHandler* hud = nullptr;
    Slider* bar = nullptr;
    PauseMenuHandler* pausePlain = nullptr;
    PauseMenuHandler* pauseWithAd = nullptr;
    LevelCompleteHandler* completePlain = nullptr;
    LevelCompleteHandler* completeWithAd = nullptr;
    LevelFailHandler* failPlain = nullptr;
    LevelFailHandler* failWithAd = nullptr;

private:
    // Base of the UI built here: an object under the parent with a RectTransform of the given size
    // and offset. It has no graphic of its own; button() and label() add what they need on top.
    GameObject& element(const std::string& name, GameObject& parent, Vec2 offset,
                        Vec2 size = {120.0f, 120.0f}) {
        GameObject& object = world.createObject(name, &parent.transform());
        auto& rect = object.addComponent<RectTransform>();
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(offset);
        return object;
    }
    // Labels are 1 by 1 and opt out of raycasts, so a text placed on a button or badge does not
    // take the tap meant for the control under it.
    Text& label(const std::string& name, GameObject& parent) {
        GameObject& object = element(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f});
        auto& text = object.addComponent<Text>();
        text.setRaycastTarget(false);
        return text;
    }
    // The Image gives the button something to hit and is also what fill() reads. An empty onClick
    // adds no listener, which suits callers that attach their own afterwards, such as the powerup
    // and walk buttons.
    GameObject& button(const std::string& name, GameObject& parent, Vec2 offset,
                       std::function<void()> onClick) {
        GameObject& object = element(name, parent, offset);
        object.addComponent<Image>();
        auto& control = object.addComponent<Button>();
        if (onClick) {
            control.onClick().addListener(std::move(onClick));
        }
        return object;
    }

    void buildSound() {
        world.beginConstruction();
        GameObject& object = world.createObject("SoundManager");
        sound = &object.addComponent<SoundManager>();
        // Both sources sit on the same object and have the same type, so a lookup by type could
        // not tell them apart. Keep the two returned pointers and wire them by hand, effects first
        // and music second.
        sfx = &object.addComponent<AudioSource>();
        music = &object.addComponent<AudioSource>();
        const AudioClipMap& clips = makeGameClips();
        // The lookups are used without a check against end(), so every key named here has to be
        // present in the map that makeGameClips() returns.
        sound->buttonClick = clips.find(kButtonClickClip)->second;
        sound->jump = clips.find(kJumpClip)->second;
        sound->death = clips.find(kDeathClip)->second;
        sound->levelComplete = clips.find(kLevelCompleteClip)->second;
        sound->bgMusicGame = clips.find(kGameMusicClip)->second;
        sound->bgMusicHome = clips.find(kHomeMusicClip)->second;
        sound->sfx = sfx;
        sound->bg = music;
        world.endConstruction();
    }

    void buildRun() {
        world.beginConstruction();
        GameObject& object = world.createObject("SceneHandler");
        run = &object.addComponent<SceneHandler>();
        levels = &object.addComponent<LevelHandler>();
        run->levelHandler = levels;
        GameObject& camera = world.createObject("Main Camera");
        camera.addComponent<Camera>();
        camera.addComponent<CameraFollow>();
        run->cam = camera.getComponent<Camera>();
        GameObject& layout = world.createObject("Platforms");
        spawner = &layout.addComponent<PlatformSpawner>();
        spawner->platformParent = layout.transform();
        // The inner lambda keeps its own copy of the name because the prefab calls it long after
        // this helper has returned. The platforms have no collider, so nothing can land on them.
        const auto bare = [](const std::string& name) {
            return Prefab(name, [name](World& w) -> GameObject& { return w.createObject(name); });
        };
        spawner->initialPlatform = {bare("InitialPlatform")};
        spawner->lastPlatform = {bare("FinalPlatform")};
        spawner->allPlatforms = {platformCategory{{bare("Platform")}}};
        // Indices 0 to 59 all hold 3, so the platform count does not depend on the level a test
        // picks within that range.
        spawner->numberOfPlatformsAccToLevelNum = std::vector<int>(60, 3);
        // The shield sits at y -6 and carries a child called "platform" with a SpriteRenderer,
        // while the platforms above are plain empty objects.
        spawner->shieldPrefab = Prefab("Shield", [](World& w) -> GameObject& {
            GameObject& shield = w.createObject("Shield");
            shield.transform().setPosition({0.0f, -6.0f, 0.0f});
            w.createObject("platform", &shield.transform()).addComponent<SpriteRenderer>();
            return shield;
        });
        run->platformSpawner = spawner;
        // The character has the tag and the controller but no rigidbody or collider from this
        // prefab, so tests that need real falls and landings cannot rely on this scene for them.
        run->playerPrefabs = {Prefab("Player", [](World& w) -> GameObject& {
            GameObject& character = w.createObject("Player");
            character.setTag("Player");
            character.addComponent<PlayerController>();
            return character;
        })};
        world.endConstruction();
    }

    void buildHud() {
        // The canvas and HUD root are made before construction begins. Screens are later parented
        // to the same canvas, which gives paths such as "Canvas/HUD/Pause" and
        // "Canvas/Pause/Resume".
        canvasObject = &world.createObject("Canvas");
        canvasObject->addComponent<Canvas>();
        GameObject& root = element("HUD", *canvasObject, {0.0f, 0.0f}, {1080.0f, 1920.0f});
        world.beginConstruction();
        hud = &root.addComponent<GameplayUIHandler>();
        GameObject& barObject = element("PowerBar", root, {-400.0f, 0.0f}, {60.0f, 600.0f});
        bar = &barObject.addComponent<Slider>();
        // The bar runs from -100 to 100, so its middle is 0 and a full sweep one way covers 200
        // units.
        bar->setMinValue(-100.0f);
        bar->setMaxValue(100.0f);
        hud->powerSlider = bar;
        hud->coinCount = label("Coins", root);
        hud->LivesText = label("Lives", root);
        hud->distanceAmount = label("Distance", root);
        hud->distanceBar = element("DistanceBar", root, {0.0f, 800.0f});
        hud->jumpTextForTutorial = element("JumpText", root, {0.0f, 400.0f}, {1.0f, 1.0f});
        GameObject& pauseButton =
            button("Pause", root, {400.0f, 800.0f}, [this] { hud->onClickPause(); });
        (void)pauseButton;
        // Builds one powerup box (button, badge, count text) and stores each piece in the HUD
        // field passed by reference, so the argument order decides which field gets which object.
        // The handler is a pointer to a member of the HUD that takes the pressed button.
        const auto powerup = [&](const std::string& name, float x, Ref<GameObject>& container,
                                 Ref<GameObject>& buttonField, Ref<GameObject>& badge,
                                 Ref<Text>& count, auto handler) {
            GameObject& box = element(name, root, {x, -700.0f}, {200.0f, 200.0f});
            container = box;
            // The button is made with no click action because its handler needs a reference to the
            // button itself, which exists only after this call. The listener captures by value,
            // since it outlives this builder's locals.
            GameObject& b = button("Button", box, {0.0f, 0.0f}, {});
            b.getComponent<Button>()->onClick().addListener(
                [this, handler, ref = Ref<GameObject>(b)] { (hud->*handler)(ref); });
            buttonField = b;
            GameObject& badgeObject = element("Count", box, {60.0f, 60.0f}, {1.0f, 1.0f});
            badge = badgeObject;
            count = label("Text", badgeObject);
        };
        powerup("ParabolaPowerUp", -300.0f, hud->ParabolaPowerUp, hud->parabolaPowerUpButton,
                hud->parabolaPowerUpCount, hud->parabolaPowerupsCount,
                &GameplayUIHandler::onClickParabolaPowerup);
        powerup("ShieldPowerUp", 0.0f, hud->ShieldPowerUp, hud->shieldPowerUpButton,
                hud->shieldPowerUpCount, hud->shieldPowerupsCount,
                &GameplayUIHandler::onClickShieldPowerup);
        powerup("InvincibilityPowerUp", 300.0f, hud->InvincibilityPowerUp,
                hud->invincibilityPowerUpButton, hud->invincibilityPowerUpCount,
                hud->invincibilityPowerupsCount, &GameplayUIHandler::onClickInvincibiltyPowerup);
        GameObject& left = button("Left", root, {-400.0f, -400.0f}, {});
        GameObject& right = button("Right", root, {400.0f, -400.0f}, {});
        // Walking is wired to pointer down and pointer up instead of click, so a test can hold a
        // button for some frames and release it later. A tap runs both handlers in turn.
        left.getComponent<Button>()->onPointerDown().addListener(
            [this] { hud->onClickMoveLeftButton(); });
        left.getComponent<Button>()->onPointerUp().addListener(
            [this] { hud->onUnClickMoveLeftButton(); });
        right.getComponent<Button>()->onPointerDown().addListener(
            [this] { hud->onClickMoveRightButton(); });
        right.getComponent<Button>()->onPointerUp().addListener(
            [this] { hud->onUnClickMoveRightButton(); });
        hud->leftButton = left;
        hud->rightButton = right;
        // Groups are numbered from 1 in object names but from 0 in the array below: "Tutorial1"
        // goes to TutroialObjects and "Tutorial5" to TutroialObjects5. Each group gets one object
        // with its own TapToPlay button.
        for (int group = 1; group <= 5; ++group) {
            GameObject& tutorial =
                element("Tutorial" + std::to_string(group), root, {0.0f, 200.0f}, {300.0f, 120.0f});
            GameObject& play =
                button("TapToPlay", tutorial, {0.0f, 0.0f}, [this] { hud->TapToPlayTutorial(); });
            (void)play;
            tutorial.setActive(false);
            // The array holds pointers, so the new entry lands in the HUD's own vectors and not in
            // copies.
            std::vector<Ref<GameObject>>* groups[] = {
                &hud->TutroialObjects, &hud->TutroialObjects2, &hud->TutroialObjects3,
                &hud->TutroialObjects4, &hud->TutroialObjects5};
            groups[group - 1]->emplace_back(tutorial);
        }
        world.endConstruction();
        // The HUD is hidden only once its fields are filled; its buttons cannot count as shown
        // until something activates the root.
        root.setActive(false);
    }

    // Makes a hidden screen under the canvas. The object is switched off before the component is
    // added, so the component does not start out on an active object with its fields still unset.
    // Only the native-ad variant gets a panel; the plain one keeps nativeAdPanel as it was.
    template <class Screen>
    Screen& screen(const std::string& name, bool withNativeAd) {
        GameObject& object = element(name, *canvasObject, {0.0f, 0.0f}, {600.0f, 600.0f});
        object.setActive(false);
        Screen& component = object.addComponent<Screen>();
        if (withNativeAd) {
            GameObject& panel = element("NativeAd", object, {0.0f, 250.0f}, {500.0f, 80.0f});
            component.nativeAdPanel = panel.addComponent<NativeAdDisplay>();
        }
        return component;
    }

    void buildScreens() {
        GameObject& object = world.createObject("MenuHandler");
        menu = &object.addComponent<MenuHandler>();
        menu->gamePlayUIHandler = hud;

        pausePlain = &screen<PauseMenuHandler>("Pause", false);
        pauseWithAd = &screen<PauseMenuHandler>("PauseWithNativeAd", true);
        // Both variants get the same buttons under the same names, so a test picks one by the
        // screen part of the path. Each listener copies the loop pointer, which ties it to its own
        // screen and not to the last one visited.
        for (PauseMenuHandler* p : {pausePlain, pauseWithAd}) {
            GameObject& self = p->gameObject();
            button("Resume", self, {0.0f, 100.0f}, [p] { p->onClickResume(); });
            button("Restart", self, {0.0f, -50.0f}, [p] { p->onClickRestart(); });
            button("Home", self, {0.0f, -200.0f}, [p] { p->onClickHome(); });
        }
        completePlain = &screen<LevelCompleteHandler>("LevelComplete", false);
        completeWithAd = &screen<LevelCompleteHandler>("LevelCompleteWithNativeAd", true);
        for (LevelCompleteHandler* c : {completePlain, completeWithAd}) {
            GameObject& self = c->gameObject();
            c->levelNumber = label("Level", self);
            c->coinText = label("CoinText", self);
            c->gemText = label("GemText", self);
            GameObject& doubleReward =
                button("DoubleReward", self, {0.0f, 100.0f}, [c] { c->OnClickDoubleReward(); });
            // rewardBtn refers to the Button component, while nextBtn below refers to the Image of
            // the Next button; the two fields are not interchangeable.
            c->rewardBtn = doubleReward.getComponent<Button>();
            GameObject& next = button("Next", self, {150.0f, -150.0f}, [c] { c->onClickNext(); });
            c->nextBtn = next.getComponent<Image>();
            // The badge is a child of Next and has no graphic, so it does not cover the button it
            // marks.
            c->nextBtnRewardImage = element("Badge", next, {40.0f, 40.0f}, {1.0f, 1.0f});
            button("Home", self, {-150.0f, -150.0f}, [c] { c->onClickHome(); });
        }
        failPlain = &screen<LevelFailHandler>("LevelFail", false);
        failWithAd = &screen<LevelFailHandler>("LevelFailWithNativeAd", true);
        for (LevelFailHandler* f : {failPlain, failWithAd}) {
            GameObject& self = f->gameObject();
            GameObject& revive =
                button("Revive", self, {0.0f, 100.0f}, [f] { f->onClickRevive(); });
            f->reviveBtn = revive.getComponent<Button>();
            button("Restart", self, {150.0f, -150.0f}, [f] { f->onClickRestart(); });
            button("Home", self, {-150.0f, -150.0f}, [f] { f->onClickHome(); });
        }
        // The menu gets both variants of every screen, so tests can check which of the two it
        // opens.
        menu->pauseMenuHandler = pausePlain;
        menu->pauseMenuHandlerWithNativeAd = pauseWithAd;
        menu->levelCompleteHandler = completePlain;
        menu->levelCompleteHandlerWithNativeAd = completeWithAd;
        menu->levelFailHandler = failPlain;
        menu->levelFailHandlerWithNativeAd = failWithAd;
    }
};

}  // namespace leap
