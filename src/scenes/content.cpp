/*
 * Turns JSON text into the game's tuning tables, with the text compiled into the game as the
 * fallback. gameContent loads the file once through loadGameContent and parseGameContent; this
 * path and builtInContent both end in readText, which fills a GameContent section by section. The
 * built-in text must be complete, while a file is laid over a copy of it. An error string, empty
 * on success, travels up and is logged by the two functions that cache their result.
 */
#include "scenes/content.hpp"

#include <cassert>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "core/content_section.hpp"
#include "online/leaderboard_content.hpp"
#include "online/online_content.hpp"
#include "platform/app/asset_paths.hpp"
#include "platform/engine/log.hpp"
#include "progression/progression_content.hpp"
#include "scenes/built_in_content_text.hpp"

namespace leap {
namespace {

/// Reads every section of the file in the order the file lists them.
void readContent(ContentSection& file, GameContent& content) {
    readPlatformCounts(file, content.numberOfPlatformsAccToLevelNum);
    readPowerBar(file, content.powerBar);
    readCamera(file, content.camera);
    readPhysics(file, content.physics);
    readLayout(file, content.layout);
    readPlayer(file, content.player);
    readMovingPlatform(file, content.movingPlatform);
    readInappPopup(file, content.inappPopup);
    readPurchaseStore(file, content.purchaseStore);
    readShopProducts(file, content.shopProducts);
    readAds(file, content.ads);
    readProgressRewards(file, content.milestoneRewards);
    readMissions(file, content.missionCatalogue);
    readProgressionPeriods(file, content.periods);
    readCharacterPrices(file, content.characterPrices);
    readPowerupShop(file, content.powerupShop);
    readAddresses(file, content.addresses);
    readSpecialOffers(file, content.specialOffers);
    readCloud(file, content.cloud);
    readLeaderboard(file, content.leaderboard);
    // Has to come after all the section readers: a section not yet read would count as unknown.
    file.rejectUnknown();
}

/// Reads `text` over `content`; empty on success, else the first problem.
std::string readText(std::string_view text, GameContent& content, MissingFields missing) {
    // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
    const nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        return "content: the file is not valid JSON";
    }
    std::string error;
    ContentSection file(root, "", error, missing);
    if (!file.failed()) {
        readContent(file, content);
    }
    return error;
}

}  // namespace

const GameContent& builtInContent() {
    static const GameContent content = [] {
        GameContent read;
        // Refuse, because nothing lies beneath this text to supply a left-out field.
        const std::string error = readText(builtInContentText(), read, MissingFields::Refuse);
        // The built-in text is the shipped file, checked by the tests; a problem here is a
        // broken build, not a bad install.
        assert(error.empty());
        if (!error.empty()) {
            logError(error + " (in the built-in content)");
        }
        return read;
    }();
    return content;
}

LoadedContent parseGameContent(std::string_view text) {
    // Starting from the built-in values is what lets a file leave fields out: a text with only a
    // camera section changes only the camera.
    GameContent read = builtInContent();
    std::string error = readText(text, read, MissingFields::Keep);
    if (!error.empty()) {
        // By now read may be half overwritten, so a new copy of the built-in content goes back.
        return {builtInContent(), std::move(error)};
    }
    return {std::move(read), ""};
}

LoadedContent loadGameContent(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return {builtInContent(), "content: cannot read " + file.string()};
    }
    std::ostringstream text;
    text << in.rdbuf();
    LoadedContent loaded = parseGameContent(text.str());
    if (!loaded.error.empty()) {
        loaded.error += " (in " + file.string() + ")";
    }
    return loaded;
}

const GameContent& gameContent() {
    static const GameContent content = [] {
        LoadedContent loaded = loadGameContent(assetsDirectory() / "content.json");
        if (!loaded.error.empty()) {
            logError(loaded.error + "; the built-in content is used");
        }
        // A member is not moved out implicitly on return; without the move all the tables would be
        // copied.
        return std::move(loaded.content);
    }();
    return content;
}

}  // namespace leap
