#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/gameplay_content.hpp"
#include "menus/menu_content.hpp"
#include "monetisation/monetisation_content.hpp"
#include "online/leaderboard_content.hpp"
#include "online/online_content.hpp"
#include "progression/progress_rewards.hpp"
#include "progression/progression_content.hpp"

namespace leap {

/// The tuning tables and settings the scenes are built from: one member per section of
/// assets/content.json, in the file's order and nested as the file is. Each section's struct
/// and reader live beside the subsystem that uses it; the values live only in the file.
/// A new section is its struct and reader beside its subsystem, a member here, a call in
/// `readContent`, and its values in the file.
struct GameContent {
    std::vector<int> numberOfPlatformsAccToLevelNum;
    PowerBarContent powerBar;
    CameraContent camera;
    PhysicsContent physics;
    LayoutContent layout;
    PlayerContent player;
    MovingPlatformContent movingPlatform;
    InappPopupContent inappPopup;
    PurchaseStoreContent purchaseStore;
    ShopProductsContent shopProducts;
    AdsContent ads;
    /// "progressRewards"
    std::vector<progressRewards> milestoneRewards;
    /// "missions"
    std::vector<Missions> missionCatalogue;
    ProgressionPeriodsContent periods;
    /// "characters"
    std::vector<CharacterPrice> characterPrices;
    /// "powerups"
    PowerupShopContent powerupShop;
    AddressesContent addresses;
    SpecialOffersContent specialOffers;
    CloudContent cloud;
    LeaderboardContent leaderboard;
};

/// What a load found: the content, and the problem that made it fall back.
struct LoadedContent {
    GameContent content;
    /// Empty when the text was used; otherwise why the built-in content is used instead.
    std::string error;
};

/// The content assets/content.json held when the game was built, compiled into the game:
/// what a bad or missing file falls back to, and where left-out fields come from.
const GameContent& builtInContent();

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
