/*
 * Builds a small playable scene with real colliders, so that run tests can let a character fall,
 * land, collect, finish or drop into the fall zone. The constructor plugs in the store and sink,
 * seeds the random generator, builds the run and the menus inside one construction block and steps
 * a frame. Tests then set the stored level, start the run through the public pointers, step frames
 * until a condition holds, and read the outcome from the components or the analytics log. Prefab
 * functions describe the platforms, character and hazards and build a new object each time they
 * run.
 */
#pragma once

#include <string>
#include <vector>

#include "core/level_handler.hpp"
#include "core/services.hpp"
#include "gameplay/bird_controller.hpp"
#include "gameplay/camera_follow.hpp"
#include "gameplay/egg_controller.hpp"
#include "gameplay/gameplay_ui_handler.hpp"
#include "gameplay/platform_handler.hpp"
#include "gameplay/platform_spawner.hpp"
#include "gameplay/player_controller.hpp"
#include "gameplay/scene_handler.hpp"
#include "menus/level_complete_handler.hpp"
#include "menus/level_fail_handler.hpp"
#include "menus/menu_handler.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/physics_2d.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/services/recording_analytics_sink.hpp"
#include "platform/storage/memory_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "support/borrowed.hpp"

namespace leap::testing {

inline constexpr float kRunFrame = 1.0f / 60.0f;
// Layer numbers are bit positions in collision masks: layer 6 is the bit 64 and layer 8 is the bit
// 256.
inline constexpr int kPlatformLayer = 6;
inline constexpr int kPlayerLayer = 8;
/// Local scale of the "coin" child of every regular platform template.
inline constexpr float kCoinScale = 0.5f;

/// A small main scene for the run: the run controller with its level holder, spawner and
/// camera follower, a HUD, the level-complete and level-fail screens, four regular
/// platform templates per environment ("P0" … "P3", each with a spawn point and a coin),
/// initial and final platforms, a fall zone, one character and the three hazards. Built
/// through the real engine with an in-memory store and a recording analytics sink.
class RunScene {
public:
    // The store and sink come before the world so that they are destroyed after it; the world's
    // services only borrow them.
    MemoryStore store;
    RecordingAnalyticsSink analytics;
    World world;

    // None of these pointers owns its target: the objects belong to the world and the build
    // methods fill the pointers in.
    SceneHandler* run = nullptr;
    LevelHandler* levels = nullptr;
    PlatformSpawner* spawner = nullptr;
    CameraFollow* follower = nullptr;
    MenuHandler* menu = nullptr;
    GameplayUIHandler* hud = nullptr;
    Slider* powerSlider = nullptr;
    Text* livesText = nullptr;
    LevelFailHandler* levelFail = nullptr;
    Button* reviveButton = nullptr;
    LevelCompleteHandler* levelComplete = nullptr;
    GameObject* fallZone = nullptr;
    // One sprite per environment, in the same order as the spawner's environmentBG, so a test can
    // compare pointers to see which background is in use.
    std::vector<SpritePtr> backdrops;

    RunScene() {
        Services& services = world.system<Services>();
        services.useStore(test::borrowed(store));
        services.useAnalytics(test::borrowed(analytics));
        // A fixed seed makes draws from Random repeat from one test run to the next. It is set
        // before anything is built, so draws made during construction are covered too.
        Random::seed(1234);
        world.beginConstruction();
        buildRunController();
        buildMenus();
        world.endConstruction();
        step();
    }
    // Copying is ruled out because the services inside the world refer to this object's own store
    // and sink.
    RunScene(const RunScene&) = delete;
    RunScene& operator=(const RunScene&) = delete;

    /// Sets the stored level and difficulty class as a previous run would have left them.
    void storeLevel(int level) {
        // Integer division puts three levels in each class: levels 0 to 2 give 1, levels 3 to 5
        // give 2, and level 7 gives 7 / 3 + 1 = 3. Set both values together so they stay in step.
        levels->levelNumber = level;
        levels->DifficultyNumber = level / 3 + 1;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.step(kRunFrame);
        }
    }
    /// Steps until `done` holds; false when `maxFrames` passed first.
    template <class Done>
    bool stepUntil(Done done, int maxFrames = 1200) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default of 1200 steps is 20 s of frames.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            world.step(kRunFrame);
        }
        // The last step has not been tested yet at this point, so a condition that becomes true on
        // the final frame still counts.
        return done();
    }

    PlayerController* player() const {
        // Null while no character is spawned, so callers that may run early, such as settle(),
        // check it first.
        return run->spawnedPlayer ? run->spawnedPlayer->getComponent<PlayerController>() : nullptr;
    }
    /// Lets the character settle on its platform.
    bool settle() {
        // Waits up to 300 frames (5 s) for a grounded character. Only on success does the comma
        // expression step ten more frames and yield true; on a timeout && skips it. Grounding is
        // not tested again after those ten frames.
        return stepUntil([this] { return player() != nullptr && player()->isGrounded; }, 300) &&
               (step(10), true);
    }
    /// Moves the character far past the last platform, so it drops into the fall zone.
    void pushIntoGap() { run->spawnedPlayer->transform().setPosition({500.0f, -3.0f, 0.0f}); }
    /// Progression events sent so far, each as "status:name".
    std::vector<std::string> progressionEvents() const {
        // Joins the fields of each progression event with colons: an integer field 1 followed by
        // "Level_7" becomes "1:Level_7". A field that is not a 64-bit integer must be a string, or
        // std::get throws.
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

    // The builder captures the name and coin flag by value because it runs later, each time the
    // prefab is instantiated. The ground child carries the tag, layer and collider, while the root
    // has the handler, so contacts report the child and not the root.
    static Prefab platformTemplate(std::string name, bool withCoin) {
        return Prefab(name, [name, withCoin](World& w) -> GameObject& {
            GameObject& root = w.createObject(name);
            auto& handler = root.addComponent<platformHandler>();
            GameObject& ground = w.createObject("ground", &root.transform());
            ground.setTag("platform");
            ground.setLayer(kPlatformLayer);
            // The box is 0.4 high and centred on the root, so its top is 0.2 above the root's
            // position; the spawn point at 0.8 leaves room above it.
            ground.addComponent<BoxCollider2D>().setSize({1.6f, 0.4f});
            GameObject& spawn = w.createObject("spawn", &root.transform());
            spawn.transform().setLocalPosition({0.0f, 0.8f, 0.0f});
            handler.playerSpawnPosition = spawn.transform();
            if (withCoin) {
                GameObject& coin = w.createObject("coin", &root.transform());
                coin.setTag("coin");
                coin.transform().setLocalPosition({0.0f, 1.4f, 0.0f});
                coin.transform().setLocalScale({kCoinScale, kCoinScale, 1.0f});
                auto& pickup = coin.addComponent<CircleCollider2D>();
                // As a trigger the coin reports an overlap without blocking, so the character
                // passes through it instead of landing on it.
                pickup.setIsTrigger(true);
            }
            return root;
        });
    }

private:
    void buildRunController() {
        GameObject& controller = world.createObject("SceneHandler");
        run = &controller.addComponent<SceneHandler>();
        levels = &controller.addComponent<LevelHandler>();
        GameObject& platforms = world.createObject("Platforms");
        spawner = &controller.addComponent<PlatformSpawner>();
        run->levelHandler = levels;
        run->platformSpawner = spawner;
        // A character placed here has its underside at -3.2 - 0.4 = -3.6. With the initial
        // platform at y -4.25 the ground's top is at -4.05, so the character drops 0.45 before it
        // lands. Change either position with the other in mind.
        run->playerPosition = {0.0f, -3.2f, 0.0f};
        run->playerPrefabs = {characterTemplate()};

        spawner->platformParent = platforms.transform();
        // The table covers indices 0 to 9: index 1 holds 5, index 6 holds 7 and index 9 holds 8.
        spawner->numberOfPlatformsAccToLevelNum = {0, 5, 5, 6, 6, 6, 7, 7, 7, 8};
        spawner->initialPlatformPosition = {0.0f, -4.25f, 0.0f};
        GameObject& backdrop = world.createObject("BG");
        spawner->BG = &backdrop.addComponent<SpriteRenderer>();
        // Every list filled in this loop is indexed by environment, so one pass must add exactly
        // one entry to each. Skipping one would pair a background with the platforms of another
        // environment.
        for (int env = 0; env < 3; ++env) {
            // The sprite has a name and no texture, which is enough to tell backgrounds apart.
            auto sprite = std::make_shared<Sprite>("bg" + std::to_string(env), nullptr);
            backdrops.push_back(sprite);
            spawner->environmentBG.push_back(sprite);
            spawner->cloudsForEnvironments[static_cast<std::size_t>(env)] =
                world.createObject("Clouds" + std::to_string(env));
            platformCategory category;
            // The names P0 to P3 repeat in each environment, so the name of a spawned platform
            // tells its template but not its environment.
            for (int t = 0; t < 4; ++t) {
                category.allPlatforms.push_back(platformTemplate("P" + std::to_string(t), true));
            }
            spawner->allPlatforms.push_back(category);
            spawner->initialPlatform.push_back(platformTemplate("InitialPlatform", false));
            spawner->lastPlatform.push_back(finalPlatformTemplate());
        }
        // Here the shield's child is an empty object with no collider, so it cannot hold the
        // character up.
        spawner->shieldPrefab = Prefab("Shield", [](World& w) -> GameObject& {
            GameObject& shield = w.createObject("Shield");
            w.createObject("platform", &shield.transform());
            return shield;
        });

        GameObject& cameraObject = world.createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({1.7f, 0.0f, -10.0f});
        run->cam = &cameraObject.addComponent<Camera>();
        follower = &cameraObject.addComponent<CameraFollow>();
        // The three spawn markers are children of the camera, so they move along with it as it
        // follows the run.
        follower->birdSpawnPosition = world.createObject("BirdSpawn", &cameraObject.transform());
        follower->SnowBallSpawnPosition =
            world.createObject("SnowBallSpawn", &cameraObject.transform());
        follower->FireBallSpawnPosition =
            world.createObject("FireBallSpawn", &cameraObject.transform());
        // Only the bird has behaviour, through its controller and egg prefab. The snowball and
        // fireball are empty named objects, enough to see that one was spawned but not to hit the
        // character.
        follower->BirdPrefab = birdTemplate();
        follower->SnowBallPrefab = hazardTemplate("SnowBall");
        follower->FireBallPrefab = hazardTemplate("FireBall");

        // The zone spans x -2000 to 2000 and y -15 to -13, well under the platforms. pushIntoGap()
        // drops the character at x 500, inside that width and far from the platforms, so it falls
        // about 9.6 units before it touches the zone.
        fallZone = &world.createObject("FallZone");
        fallZone->setTag("fall");
        fallZone->transform().setPosition({0.0f, -14.0f, 0.0f});
        auto& zone = fallZone->addComponent<BoxCollider2D>();
        zone.setSize({4000.0f, 2.0f});
        // A trigger lets the character fall into the zone and be reported; a solid box would act
        // as a floor.
        zone.setIsTrigger(true);
    }

    void buildMenus() {
        GameObject& menuObject = world.createObject("MenuHandler");
        menu = &menuObject.addComponent<MenuHandler>();

        GameObject& hudObject = world.createObject("HUD");
        hud = &hudObject.addComponent<GameplayUIHandler>();
        GameObject& bar = world.createObject("PowerBar", &hudObject.transform());
        powerSlider = &bar.addComponent<Slider>();
        // The bar covers -100 to 100, with 0 in the middle.
        powerSlider->setMinValue(-100.0f);
        powerSlider->setMaxValue(100.0f);
        hud->powerSlider = powerSlider;
        livesText = &world.createObject("Lives", &hudObject.transform()).addComponent<Text>();
        hud->LivesText = livesText;
        hud->coinCount = &world.createObject("Coins", &hudObject.transform()).addComponent<Text>();
        hud->jumpTextForTutorial = world.createObject("JumpText", &hudObject.transform());
        // The loop goes over pointers to the HUD's own vectors, so each of the five groups gets
        // one object. All five objects share the name "Tutorial"; reach them through the HUD
        // fields, not by name.
        for (auto* group : {&hud->TutroialObjects, &hud->TutroialObjects2, &hud->TutroialObjects3,
                            &hud->TutroialObjects4, &hud->TutroialObjects5}) {
            group->push_back(world.createObject("Tutorial", &hudObject.transform()));
        }
        menu->gamePlayUIHandler = hud;
        // The HUD is switched off after its fields are set, and the menu already holds its
        // reference by then. The fail, popup and complete objects below are hidden the same way.
        hudObject.setActive(false);

        GameObject& failObject = world.createObject("LevelFail");
        levelFail = &failObject.addComponent<LevelFailHandler>();
        // The revive button has no listener here, so a tap on it would do nothing through this
        // scene; tests use the pointer to look at its state or call the handler directly.
        reviveButton =
            &world.createObject("Revive", &failObject.transform()).addComponent<Button>();
        levelFail->reviveBtn = reviveButton;
        menu->levelFailHandler = levelFail;
        failObject.setActive(false);

        GameObject& popup = world.createObject("InappPopup");
        menu->InappPopup = popup;
        // The cards are children of the popup, so hiding the popup hides them too, while each
        // keeps its own active flag.
        menu->InappPopupCoinsCard = world.createObject("Coins", &popup.transform());
        menu->InappPopupUnlocKAllPlayersCard = world.createObject("AllPlayers", &popup.transform());
        menu->InappPopupRemoveAdsCard = world.createObject("RemoveAds", &popup.transform());
        popup.setActive(false);
        menu->inappsErrorPopup = world.createObject("InappsError");
        menu->inappsErrorPopup->setActive(false);

        GameObject& completeObject = world.createObject("LevelComplete");
        // This screen gets no labels or buttons, unlike the fail screen, so its optional
        // references stay unset.
        levelComplete = &completeObject.addComponent<LevelCompleteHandler>();
        menu->levelCompleteHandler = levelComplete;
        completeObject.setActive(false);
    }

    static Prefab characterTemplate() {
        return Prefab("Player", [](World& w) -> GameObject& {
            GameObject& body = w.createObject("Player");
            body.setTag("Player");
            body.setLayer(kPlayerLayer);
            // Rotation is frozen so that a landing on an edge cannot tip the character over; the
            // box offsets below then keep their meaning as up and down.
            auto& rigidbody = body.addComponent<Rigidbody2D>();
            rigidbody.setMass(0.7f);
            rigidbody.setFreezeRotation(true);
            body.addComponent<BoxCollider2D>().setSize({0.5f, 0.8f});
            // Body and feet are both solid and end at the same height: the body reaches 0.8 / 2 =
            // 0.4 below the centre, and the feet 0.3 + 0.1 = 0.4. Changing one size without the
            // other moves the contact to a different box.
            auto& feet = body.addComponent<BoxCollider2D>();
            feet.setSize({0.4f, 0.2f});
            feet.setOffset({0.0f, -0.3f});
            // The third box is a trigger. It is narrower and shorter than the body, so it stays
            // inside the solid outline and does not stop movement.
            auto& sensor = body.addComponent<BoxCollider2D>();
            sensor.setSize({0.4f, 0.7f});
            sensor.setIsTrigger(true);
            auto& line = body.addComponent<LineRenderer>();
            line.setEnabled(false);
            auto& player = body.addComponent<PlayerController>();
            player.rb = rigidbody;
            player.lineRenderer = line;
            // The mask holds only bit 6, so its value is 64. The character's own layer 8 is left
            // out.
            player.CollidableLayers = 1u << kPlatformLayer;
            return body;
        });
    }

    // The final platform has the same tag and layer on its ground as the regular ones, so landing
    // on it is an ordinary platform contact as well. It has no coin and sets no spawn point on its
    // handler.
    static Prefab finalPlatformTemplate() {
        return Prefab("FinalPlatform", [](World& w) -> GameObject& {
            GameObject& root = w.createObject("FinalPlatform");
            root.addComponent<platformHandler>();
            GameObject& ground = w.createObject("ground", &root.transform());
            ground.setTag("platform");
            ground.setLayer(kPlatformLayer);
            ground.addComponent<BoxCollider2D>().setSize({2.0f, 0.4f});
            GameObject& goal = w.createObject("goal", &root.transform());
            goal.setTag("finalPoint");
            goal.transform().setLocalPosition({0.0f, 0.8f, 0.0f});
            auto& trigger = goal.addComponent<BoxCollider2D>();
            // The goal is 0.3 wide and spans 0.3 to 1.3 above the root, while the ground's top is
            // at 0.2. A character standing in the middle fills 0.2 to 1.0 and overlaps it, but one
            // at x -1 has its right side at -0.75 and must still move on to reach the goal at
            // -0.15.
            trigger.setSize({0.3f, 1.0f});
            trigger.setIsTrigger(true);
            return root;
        });
    }

    static Prefab birdTemplate() {
        return Prefab("Bird", [](World& w) -> GameObject& {
            GameObject& bird = w.createObject("Bird");
            auto& controller = bird.addComponent<BirdController>();
            GameObject& marker = w.createObject("EggSpawn", &bird.transform());
            marker.transform().setLocalPosition({0.0f, -0.5f, 0.0f});
            // The egg marker hangs 0.5 below the bird and moves with it. The controller gets the
            // marker's transform, not a fixed position.
            controller.eggSpawnPosition = marker.transform();
            controller.eggPrefab = eggTemplate();
            return bird;
        });
    }

public:
    /// An egg that stays where it is dropped (its fall is the template's business).
    static Prefab eggTemplate() {
        // The egg has a trigger circle of radius 0.3 and no rigidbody, so gravity does not move
        // it. The function is public so that a test can make an egg without a bird.
        return Prefab("Egg", [](World& w) -> GameObject& {
            GameObject& egg = w.createObject("Egg");
            egg.addComponent<eggController>();
            auto& shape = egg.addComponent<CircleCollider2D>();
            shape.setRadius(0.3f);
            shape.setIsTrigger(true);
            return egg;
        });
    }

private:
    // The name serves both as the prefab's name and, through the captured copy, as the name of
    // each object it creates, so spawned hazards can be found by name.
    static Prefab hazardTemplate(std::string name) {
        return Prefab(name, [name](World& w) -> GameObject& { return w.createObject(name); });
    }
};

}  // namespace leap::testing
