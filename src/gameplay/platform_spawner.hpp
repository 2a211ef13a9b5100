#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "gameplay/platform_category.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class SpriteRenderer;

/// Lays out the row of platforms of a Classic level (backdrop, initial platform, regular
/// platforms at random gaps, final platform, shield floor, hazard start), lays out and
/// extends the endless row of Infinite mode, and clears either. Every per-environment array
/// is indexed by `environmentNumber` (0 basic, 1 snow, 2 lava).
class PlatformSpawner final : public Component {
public:
    /// Regular-platform count per level, indexed by the level number itself.
    std::vector<int> numberOfPlatformsAccToLevelNum;
    std::vector<platformCategory> allPlatforms;
    /// Final-platform templates; each root is named with "FinalPlatform".
    std::vector<Prefab> lastPlatform;
    std::vector<Prefab> initialPlatform;
    /// The shield floor; its child "platform" is the visible floor.
    Prefab shieldPrefab;
    Ref<GameObject> shieldPowerUp;
    std::vector<SpritePtr> environmentBG;
    Ref<SpriteRenderer> BG;
    std::array<Ref<GameObject>, 3> cloudsForEnvironments;
    /// Current gap band between neighbouring platforms, in world units.
    float minDistance = 3.8f;
    float maxDistance = 4.2f;
    /// x and z place the initial platform; y is the height of the regular platforms.
    Vec3 initialPlatformPosition{-2.0f, -4.25f, 0.0f};
    Ref<GameObject> previousPlatform;
    Ref<Transform> platformParent;
    /// Everything spawned for the run, in spawn order.
    std::vector<Ref<GameObject>> allSpawnedPlatforms;
    int environmentNumber = 0;

private:
    /// New Infinite-mode platforms still to come before the next one with a collectable.
    int platformSpawnCountForCollectables = 0;

public:
    /// The Infinite-mode pickups, each carrying an `InfiniteModeCollectables`; the last one
    /// comes four times as often as each other.
    std::vector<Prefab> collectablesForInfiniteMode;

    /// Lays out the current Classic level, read from the run controller's level holder.
    void spawnPlatformForLevel();
    /// Lays out the start of an Infinite run: the backdrop, the shield floor, the initial
    /// platform and five large, evenly spaced platforms of the first template.
    void spawnPlatformForInifiniteMode();
    /// Appends one Infinite-mode platform for difficulty class `difficultyLevel`: its gap
    /// band and template by the class, its size by the distance covered, and every 7th to
    /// 11th one a collectable in place of its coin.
    void spawnNewPlatformForInfiniteMode(int difficultyLevel);
    /// Removes everything spawned for the run and shows the basic backdrop with no clouds.
    void clearAllPlatforms();

private:
    /// Shows the backdrop of `environment`, and its cloud layer alone when asked.
    void showBackdrop(std::size_t environment, bool withClouds);
    /// Clones the shield floor, kept inactive, into `shieldPowerUp` and the list.
    void spawnShieldFloor();
    /// Places the initial platform, the first `previousPlatform`; false when there is no
    /// template, and nothing more may be laid out.
    bool spawnInitialPlatform(std::size_t environment);
    /// Appends one regular platform of a Classic level, at the current gap band and row
    /// height, lowered and scaled as the level asks.
    void spawnRegularPlatform(std::size_t environment, int level, int difficulty);
    /// A template index below `difficulty` that one of `templates` has, all such equally
    /// likely; 0 when `difficulty` is 1 or less.
    std::size_t drawTemplateIndex(const std::vector<Prefab>& templates, int difficulty);
    /// Clones `prefab` `gap` world units right of `previousPlatform` at height `y`, under
    /// `platformParent`; it becomes `previousPlatform` and joins the list. Needs a template
    /// and a previous platform.
    GameObject& appendPlatform(const Prefab& prefab, float gap, float y);
    /// Starts the environment's airborne hazards on a hazard level.
    void startHazardsOfLevel(int level);
    /// Counts down to the next collectable; the collectable template when this platform
    /// carries one, else null.
    const Prefab* nextCollectable();
    /// Puts `collectable` on `platform` at its spawn marker, in place of the coin; null when
    /// the template is empty.
    Transform* placeCollectable(GameObject& platform, const Prefab& collectable);
};

}  // namespace leap
