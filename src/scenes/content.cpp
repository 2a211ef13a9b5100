#include "scenes/content.hpp"

#include <cmath>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "platform/app/asset_paths.hpp"
#include "platform/engine/log.hpp"

namespace leap {

namespace {

using nlohmann::json;

constexpr std::size_t kMaxTableLength = 1000;
constexpr int kMaxPlatformsPerLevel = 50;
constexpr std::size_t kMilestoneCount = 10;
constexpr int kMilestoneEvery = 5;
constexpr std::size_t kCharacterPrices = 9;

std::string describe(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

/// Walks one JSON object of the file: each field is read by name, and anything the
/// object holds that no read asked for is reported as unknown at the end.
class Section final {
public:
    Section(const json& object, std::string path, std::string& error)
        : object_(object), path_(std::move(path)), error_(error) {
        if (!object_.is_object()) {
            fail((path_.empty() ? "the file" : path_) + " must be an object");
        }
    }

    bool failed() const { return !error_.empty(); }

    void number(std::string_view key, float& out, float low, float high) {
        const json* value = take(key);
        if (value == nullptr) {
            return;
        }
        if (!value->is_number()) {
            fail(name(key) + " must be a number");
            return;
        }
        const double read = value->get<double>();
        if (!std::isfinite(read) || read < low || read > high) {
            fail(name(key) + " must be from " + describe(low) + " to " + describe(high));
            return;
        }
        out = static_cast<float>(read);
    }

    void address(std::string_view key, std::string& out) {
        const json* value = take(key);
        if (value == nullptr) {
            return;
        }
        const std::string text = value->is_string() ? value->get<std::string>() : std::string();
        if (!text.starts_with("https://") && !text.starts_with("http://")) {
            fail(name(key) + " must be an http or https address");
            return;
        }
        if (text.find_first_of(" \t\r\n") != std::string::npos) {
            fail(name(key) + " must not contain spaces");
            return;
        }
        out = text;
    }

    void table(std::string_view key, std::vector<int>& out) {
        const json* value = take(key);
        if (value == nullptr) {
            return;
        }
        if (!value->is_array() || value->empty() || value->size() > kMaxTableLength) {
            fail(name(key) + " must be a list of 1 to " + std::to_string(kMaxTableLength) +
                 " whole numbers");
            return;
        }
        std::vector<int> read;
        for (std::size_t i = 0; i < value->size(); ++i) {
            const json& entry = (*value)[i];
            if (!entry.is_number_integer() || entry.get<long long>() < 0 ||
                entry.get<long long>() > kMaxPlatformsPerLevel) {
                fail(name(key) + "[" + std::to_string(i) + "] must be a whole number from 0 to " +
                     std::to_string(kMaxPlatformsPerLevel));
                return;
            }
            read.push_back(static_cast<int>(entry.get<long long>()));
        }
        out = std::move(read);
    }

    void point(std::string_view key, Vec3& out, float limit) {
        const json* value = take(key);
        if (value == nullptr) {
            return;
        }
        if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() ||
            !(*value)[1].is_number()) {
            fail(name(key) + " must be a pair of numbers [x, y]");
            return;
        }
        const double x = (*value)[0].get<double>();
        const double y = (*value)[1].get<double>();
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > limit ||
            std::fabs(y) > limit) {
            fail(name(key) + " must lie within " + describe(limit) + " of the origin");
            return;
        }
        out = {static_cast<float>(x), static_cast<float>(y), out.z};
    }

    void whole(std::string_view key, int& out, int low, int high) {
        const json* value = take(key);
        if (value == nullptr) {
            return;
        }
        if (!value->is_number_integer() || value->get<long long>() < low ||
            value->get<long long>() > high) {
            fail(name(key) + " must be a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high));
            return;
        }
        out = static_cast<int>(value->get<long long>());
    }

    /// One of `allowed`; its index goes to `out`.
    void choice(std::string_view key, std::size_t& out,
                std::initializer_list<std::string_view> allowed) {
        const json* value = take(key);
        if (value == nullptr) {
            return;
        }
        const std::string text = value->is_string() ? value->get<std::string>() : std::string();
        std::size_t index = 0;
        for (const std::string_view option : allowed) {
            if (text == option) {
                out = index;
                return;
            }
            ++index;
        }
        std::string options;
        for (const std::string_view option : allowed) {
            options += (options.empty() ? "" : ", ") + std::string(option);
        }
        fail(name(key) + " must be one of " + options);
    }

    /// Seconds up to `high`; null or a negative number is "never".
    void optionalSeconds(std::string_view key, std::optional<float>& out, float high) {
        const json* value = take(key);
        if (value == nullptr) {
            return;
        }
        if (value->is_null() || (value->is_number() && value->get<double>() < 0.0)) {
            out.reset();
            return;
        }
        if (!value->is_number() || !std::isfinite(value->get<double>()) ||
            value->get<double>() > high) {
            fail(name(key) + " must be null (never) or a number of seconds up to " +
                 describe(high));
            return;
        }
        out = static_cast<float>(value->get<double>());
    }

    /// Exactly `count` texts, none empty.
    void names(std::string_view key, std::vector<std::string>& out, std::size_t count) {
        const json* value = take(key);
        if (value == nullptr) {
            return;
        }
        std::vector<std::string> read;
        if (value->is_array() && value->size() == count) {
            for (const json& entry : *value) {
                if (entry.is_string() && !entry.get<std::string>().empty()) {
                    read.push_back(entry.get<std::string>());
                }
            }
        }
        if (read.size() != count) {
            fail(name(key) + " must be a list of " + std::to_string(count) + " texts");
            return;
        }
        out = std::move(read);
    }

    /// A list of 1 to `maxSize` objects, each read with `read`.
    void list(std::string_view key, std::size_t maxSize,
              const std::function<void(Section&)>& read) {
        const json* value = take(key);
        if (value == nullptr) {
            return;
        }
        if (!value->is_array() || value->empty() || value->size() > maxSize) {
            fail(name(key) + " must be a list of 1 to " + std::to_string(maxSize) + " entries");
            return;
        }
        for (std::size_t i = 0; i < value->size() && !failed(); ++i) {
            Section entry((*value)[i], name(key) + "[" + std::to_string(i) + "]", error_);
            if (!entry.failed()) {
                read(entry);
            }
            if (!entry.failed()) {
                entry.rejectUnknown();
            }
        }
    }

    /// Fails with `message` about this object unless `ok`.
    void require(bool ok, const std::string& message) {
        if (!ok) {
            fail((path_.empty() ? "" : path_ + " ") + message);
        }
    }

    /// Reads a nested object with `read`, when the field is there.
    void section(std::string_view key, const std::function<void(Section&)>& read) {
        const json* value = take(key);
        if (value == nullptr) {
            return;
        }
        Section inner(*value, name(key), error_);
        if (!inner.failed()) {
            read(inner);
        }
        if (!inner.failed()) {
            inner.rejectUnknown();
        }
    }

    void rejectUnknown() {
        if (failed() || !object_.is_object()) {
            return;
        }
        for (const auto& [key, value] : object_.items()) {
            bool known = false;
            for (const std::string& seen : seen_) {
                known = known || seen == key;
            }
            if (!known) {
                fail("unknown field " + name(key));
                return;
            }
        }
    }

private:
    const json* take(std::string_view key) {
        if (failed() || !object_.is_object()) {
            return nullptr;
        }
        seen_.emplace_back(key);
        const auto found = object_.find(std::string(key));
        return found != object_.end() ? &*found : nullptr;
    }

    std::string name(std::string_view key) const {
        return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    }

    void fail(const std::string& message) {
        if (error_.empty()) {
            error_ = "content: " + message;
        }
    }

    const json& object_;
    std::string path_;
    std::string& error_;
    std::vector<std::string> seen_;
};

void readContent(Section& root, GameContent& content) {
    root.table("numberOfPlatformsAccToLevelNum", content.numberOfPlatformsAccToLevelNum);
    root.section("powerBar", [&content](Section& bar) {
        bar.number("sliderMinValue", content.sliderMinValue, -100.0f, -1.0f);
        bar.number("sliderMaxValue", content.sliderMaxValue, 1.0f, 100.0f);
        bar.number("sliderSpeed", content.sliderSpeed, 0.1f, 50.0f);
    });
    root.section("camera", [&content](Section& camera) {
        camera.number("size", content.cameraSize, 1.0f, 50.0f);
        camera.number("height", content.cameraHeight, -50.0f, 50.0f);
    });
    root.section("physics", [&content](Section& physics) {
        physics.number("gravity", content.gravity, -200.0f, -0.5f);
    });
    root.section("layout", [&content](Section& layout) {
        layout.number("initialPlatformX", content.initialPlatformX, -1000.0f, 1000.0f);
        layout.number("minDistance", content.minDistance, 0.5f, 20.0f);
        layout.number("maxDistance", content.maxDistance, 0.5f, 20.0f);
        layout.number("rowHeight", content.rowHeight, -50.0f, 50.0f);
    });
    root.section("player", [&content](Section& player) {
        player.point("position", content.playerPosition, 1000.0f);
    });
    root.section("movingPlatform", [&content](Section& moving) {
        moving.number("travel", content.movingPlatformTravel, 0.0f, 5.0f);
        moving.number("seconds", content.movingPlatformSeconds, 0.1f, 60.0f);
    });
    root.section("inappPopup", [&content](Section& popup) {
        popup.number("closeDelay", content.inappPopupCloseDelay, 0.0f, 60.0f);
    });
    root.section("purchaseStore", [&content](Section& store) {
        store.optionalSeconds("initializeSeconds", content.purchaseStoreSeconds, 600.0f);
        store.names("nonConsumableProductIds", content.nonConsumableProductIds, 3);
    });
    std::vector<progressRewards> milestones;
    root.list("progressRewards", kMilestoneCount, [&milestones](Section& entry) {
        progressRewards reward;
        std::size_t type = 0;
        entry.whole("level", reward.levelNumber, kMilestoneEvery,
                    kMilestoneEvery * kMilestoneCount);
        entry.choice("type", type,
                     {"GEM", "COINS", "CHARACTERUNLOCK", "ENVIRONMENTUNLOCK1", "ENVIRONMENTUNLOCK2",
                      "SHIELDPOWER", "INVINCIBILITYPOWER", "TRAJACTORYPOWER"});
        entry.whole("count", reward.rewardCount, 0, 100000);
        reward.rewardType = static_cast<RewardType>(type);
        entry.require(reward.levelNumber % kMilestoneEvery == 0, "level must be a multiple of 5");
        entry.require(reward.rewardType != RewardType::CHARACTERUNLOCK ||
                          (reward.rewardCount >= 2 && reward.rewardCount <= 9),
                      "count of a character unlock must be a character number from 2 to 9");
        milestones.push_back(reward);
    });
    if (!milestones.empty()) {
        content.milestoneRewards = std::move(milestones);
    }
    std::vector<CharacterPrice> prices;
    root.list("characters", kCharacterPrices, [&prices](Section& entry) {
        CharacterPrice price;
        std::size_t currency = 0;
        entry.whole("price", price.amount, 0, 1000000);
        entry.choice("currency", currency, {"C", "G"});
        price.currency = currency == 0 ? "C" : "G";
        prices.push_back(price);
    });
    if (!prices.empty()) {
        root.require(
            prices.size() == kCharacterPrices,
            "characters must list all " + std::to_string(kCharacterPrices) + " characters");
        content.characterPrices = std::move(prices);
    }
    root.section("addresses", [&content](Section& addresses) {
        addresses.address("storePage", content.storePageUrl);
        addresses.address("privacyPolicy", content.privacyPolicyUrl);
    });
    root.rejectUnknown();
}

}  // namespace

LoadedContent parseGameContent(std::string_view text) {
    LoadedContent loaded;
    const json root = json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        loaded.error = "content: the file is not valid JSON";
        return loaded;
    }
    GameContent read;
    Section top(root, "", loaded.error);
    if (!top.failed()) {
        readContent(top, read);
    }
    if (loaded.error.empty()) {
        loaded.content = std::move(read);
    }
    return loaded;
}

LoadedContent loadGameContent(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LoadedContent missing;
        missing.error = "content: cannot read " + file.string();
        return missing;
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
        return std::move(loaded.content);
    }();
    return content;
}

}  // namespace leap
