#pragma once

#include <memory>
#include <vector>

#include "core/singleton.hpp"
#include "gameplay/player_purchasing_info.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class Camera;
class LevelHandler;
class PlatformSpawner;

/// Owns one run: starts a Classic level (with the tutorial phase of levels 1–5), spawns and
/// respawns the character, counts lives, revives, restarts and returns to the menu. It
/// holds the run-wide state the other run components read.
class SceneHandler final : public Singleton<SceneHandler> {
public:
    Ref<PlatformSpawner> platformSpawner;
    Ref<LevelHandler> levelHandler;
    std::shared_ptr<PlayerPurchasingInfo> playersInfo;
    /// True from a run's start (tutorial phase included) until restart, menu or completion
    /// through the final point.
    bool isGamePlay = false;
    /// Character templates, indexed by character number 0–8.
    std::vector<Prefab> playerPrefabs;
    /// The platform-recycling trigger of Infinite mode.
    Prefab ColliderForInfiniteMode;
    /// 0 Classic, 1 Infinite.
    int selectedMode = 0;
    int selectedPlayerNumber = 0;
    /// Where the character starts; also the origin of the distance count.
    Vec3 playerPosition{-2.0f, -3.0f, 0.0f};
    Ref<GameObject> spawnedPlayer;
    /// Carries the camera follower.
    Ref<Camera> cam;
    /// The last platform with a spawn point that the character stood on.
    Ref<GameObject> revivePlatform;
    /// Coins collected in this run up to the last fall or death.
    int coinsBeforeFall = 0;
    bool isRevivedOnce = false;
    bool gotDoubleReward = false;
    int Lives = 3;
    bool isPause = false;
    /// Whole units the character is right of `playerPosition`.
    int distanceCovered = 0;
    /// The live Infinite-mode trigger.
    Ref<GameObject> col;

    /// Shows the purchase-error popup when store data failed to load, and forgets a tutorial
    /// flag left over from an interrupted tutorial on levels 1–5.
    void start() override;

    /// Starts the current Classic level, or its tutorial phase on levels 1–5.
    void startLevel();
    /// Starts an Infinite run: three lives, no tutorial, all three powerups, the distance
    /// panel, the first stretch of the endless row, the character and the recycling zone
    /// `col` that follows it.
    void StartInifiniteMode();
    /// Clones the selected character at `playerPosition` and points the camera at it.
    void spawnPlayer();
    /// Clears the run and starts it again in the current mode.
    void restartLevel();
    /// Ends the run at once when the player leaves it ahead of a delayed restart (Next, or
    /// Restart on the fail or pause screen): play stops, and the character and the airborne
    /// hazards leave the world this frame, so none of their contacts or triggers reach the
    /// run that follows.
    /// `restartLevel` and `backToMenu` end the run this way too.
    void endRun();
    /// Clears the run, shows the main menu and runs the loading screen.
    void backToMenu();
    /// Puts a new character on the revive platform, after a fall with lives left or a
    /// watched revive ad (which gives back one life once per run).
    void revivePlayer();

private:
    void clearRun();
    /// Points the recycling zone, when there is one, at `character`.
    void pointRecyclingAt(const Ref<GameObject>& character);
    /// The template of `selectedPlayerNumber`, falling back to character 0 when the saved
    /// choice has none; null when there is no character template at all.
    const Prefab* characterPrefab();
};

}  // namespace leap
