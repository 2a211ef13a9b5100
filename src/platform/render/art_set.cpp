#include "platform/render/art_set.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/log.hpp"
#include "platform/render/texture_cache.hpp"

namespace leap {

namespace {

TextureCache& sharedTextures() {
    static TextureCache cache;
    return cache;
}

SpritePtr makeSprite(const nlohmann::json& entry, const std::filesystem::path& artDir,
                     float texelScale) {
    const std::string name = entry.at("name").get<std::string>();
    const std::string path = (artDir / entry.at("file").get<std::string>()).string();
    // The sprite keeps the picture's exact size, so its world size is the art's own; the
    // texture rounds that to whole texels and the drawing fills it edge to edge.
    const float texelWidth = entry.at("width").get<float>() * texelScale;
    const float texelHeight = entry.at("height").get<float>() * texelScale;
    const int width = std::max(1, static_cast<int>(std::lround(texelWidth)));
    const int height = std::max(1, static_cast<int>(std::lround(texelHeight)));
    auto sprite = std::make_shared<Sprite>(
        name, texelWidth, texelHeight,
        [path, width, height] { return sharedTextures().get(path, width, height); },
        ArtSet::kReferencePixelsPerUnit * texelScale);
    if (const auto border = entry.find("border"); border != entry.end() && border->is_object()) {
        sprite->borderLeft = border->value("left", 0.0f) * texelScale;
        sprite->borderBottom = border->value("bottom", 0.0f) * texelScale;
        sprite->borderRight = border->value("right", 0.0f) * texelScale;
        sprite->borderTop = border->value("top", 0.0f) * texelScale;
    }
    return sprite;
}

}  // namespace

ArtSet ArtSet::load(const std::filesystem::path& artDir, float uiTexelScale,
                    float worldTexelScale) {
    ArtSet set;
    const std::filesystem::path manifestPath = artDir / "manifest.json";
    std::ifstream file(manifestPath);
    if (!file) {
        set.error_ = "cannot read " + manifestPath.string();
        logError("art: " + set.error_);
        return set;
    }
    try {
        const nlohmann::json manifest = nlohmann::json::parse(file);
        for (const nlohmann::json& entry : manifest.at("files")) {
            const bool isUi = entry.at("folder").get<std::string>() == "ui";
            SpritePtr sprite = makeSprite(entry, artDir, isUi ? uiTexelScale : worldTexelScale);
            set.byName_.emplace(sprite->name(), sprite);
        }
        for (const nlohmann::json& name : manifest.at("ui_order")) {
            if (SpritePtr sprite = set.find(name.get<std::string>())) {
                set.ui_.push_back(std::move(sprite));
            }
        }
    } catch (const nlohmann::json::exception& problem) {
        set.error_ = manifestPath.string() + " is not a valid art manifest: " + problem.what();
        logError("art: " + set.error_);
        set.ui_.clear();
        set.byName_.clear();
    }
    return set;
}

SpritePtr ArtSet::find(std::string_view name) const {
    const auto it = byName_.find(std::string(name));
    return it != byName_.end() ? it->second : nullptr;
}

}  // namespace leap
