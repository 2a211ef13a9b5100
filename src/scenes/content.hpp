#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.hpp"
#include "progression/progress_rewards.hpp"

namespace leap {

/// What a character costs: an amount of coins ("C") or gems ("G").
struct CharacterPrice {
    int amount = 0;
    std::string currency = "C";
};

/// The tuning tables and settings the scenes are built from, read from
/// assets/content.json. Units are world units (metres) and game seconds unless a field
/// says otherwise.
struct GameContent {
    /// Regular-platform count per Classic level, indexed by the level itself (index 0 is
    /// never used); later levels draw their count.
    std::vector<int> numberOfPlatformsAccToLevelNum{0, 3, 3, 5, 5, 5,  6,  6,  7, 7, 5,
                                                    7, 8, 8, 8, 6, 8,  9,  9,  9, 6, 9,
                                                    9, 9, 9, 7, 9, 10, 10, 10, 7};
    /// Turning points of the power bar and its step per frame, in bar units (the bar runs
    /// from -100 to 100; 0 is full power).
    float sliderMinValue = -100.0f;
    float sliderMaxValue = 100.0f;
    float sliderSpeed = 2.0f;
    /// Half the height of the run's view, and the fixed height of the camera.
    float cameraSize = 6.0f;
    float cameraHeight = -2.1f;
    /// Vertical world gravity in metres per second squared (negative is down).
    float gravity = -31.5f;
    /// x of the initial platform, and the starting gap band and row height of the layout
    /// (levels from 15 on use them until a layout of an earlier level replaces them).
    float initialPlatformX = -2.0f;
    float minDistance = 3.8f;
    float maxDistance = 4.2f;
    float rowHeight = -4.25f;
    /// Where a run's character is placed, and the origin of the distance count.
    Vec3 playerPosition{-3.54f, -3.2f, 0.0f};
    /// How far a moving platform's ground rises and sinks from its place, in the
    /// platform's own units, and the seconds of one way.
    float movingPlatformTravel = 0.3f;
    float movingPlatformSeconds = 1.6f;
    /// Game seconds before the in-app offer popup shows its close button.
    float inappPopupCloseDelay = 1.5f;
    /// Real seconds the simulated purchase store takes to initialise at launch; empty: it
    /// never does (the splash then gives up waiting after its 10 seconds).
    std::optional<float> purchaseStoreSeconds = 0.5f;
    /// Store identifiers of the permanent products: remove ads, all players, super offer.
    std::vector<std::string> nonConsumableProductIds{"leapling.removeads", "leapling.allplayers",
                                                     "leapling.superoffer"};
    /// The level-progress rewards of the milestone levels 5, 10, ... 50.
    std::vector<progressRewards> milestoneRewards{
        {5, RewardType::CHARACTERUNLOCK, 2},     {10, RewardType::ENVIRONMENTUNLOCK1, 0},
        {15, RewardType::SHIELDPOWER, 3},        {20, RewardType::CHARACTERUNLOCK, 3},
        {25, RewardType::ENVIRONMENTUNLOCK2, 0}, {30, RewardType::INVINCIBILITYPOWER, 3},
        {35, RewardType::CHARACTERUNLOCK, 4},    {40, RewardType::TRAJACTORYPOWER, 3},
        {45, RewardType::CHARACTERUNLOCK, 5},    {50, RewardType::GEM, 100}};
    /// Price of each character by number, in coins ("C") or gems ("G"); character 0 is
    /// always owned.
    std::vector<CharacterPrice> characterPrices{{0, "C"},    {500, "C"},  {30, "G"},
                                                {1000, "C"}, {60, "G"},   {2000, "C"},
                                                {100, "G"},  {4000, "C"}, {150, "G"}};
    /// The game's page in the store app, and the privacy-policy page.
    std::string storePageUrl = "https://leapling.example/store";
    std::string privacyPolicyUrl = "https://leapling.example/privacy";
};

/// What a load found: the content, and the problems that made it fall back.
struct LoadedContent {
    GameContent content;
    /// Empty when the file was used; otherwise why the built-in content is used instead.
    std::string error;
};

/// Parses and validates content text. Fields that are left out keep their built-in
/// values; an unknown field, a wrong type or a value out of range rejects the whole text
/// (so a half-applied file never plays), with a message "content: ..." naming the field.
LoadedContent parseGameContent(std::string_view text);

/// Reads and parses the file; a missing or unreadable file is an error like a bad one.
LoadedContent loadGameContent(const std::filesystem::path& file);

/// The content of assets/content.json, read once per process. A problem is logged and the
/// built-in content is used: the game always starts.
const GameContent& gameContent();

}  // namespace leap
