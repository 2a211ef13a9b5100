/*
 * Turns an art manifest into named sprites and hands them out by name. Loading reads each manifest
 * entry into a picture, builds its sprite at the UI or world texel scale, then lists the UI
 * sprites in manifest order. A lookup that gives its own scale builds a variant from the same
 * picture and remembers it. Failures are logged and kept as error text in the returned set, which
 * then holds no pictures.
 */
#include "platform/render/art_set.hpp"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/log.hpp"

namespace leap {

SpritePtr ArtSet::makeSprite(const Picture& picture, Vec2 texelsPerArtPixel) const {
    // The sprite keeps the picture's exact size, so its world size is the art's own; the
    // texture rounds that to whole texels and the drawing fills it edge to edge.
    const float texelWidth = picture.width * texelsPerArtPixel.x;
    const float texelHeight = picture.height * texelsPerArtPixel.y;
    // A picture 33 wide at scale 1.5 gives 49.5 texels: the texture gets 50, the sprite keeps
    // 49.5. The floor of 1 stops a tiny picture from asking for an empty texture.
    const int width = std::max(1, static_cast<int>(std::lround(texelWidth)));
    const int height = std::max(1, static_cast<int>(std::lround(texelHeight)));
    // The callback copies the path and size because `load` moves `picture` away right after this
    // call. Density follows the y scale alone, so {2, 2} leaves the world size unchanged while {3,
    // 2} makes it 1.5 times as wide.
    auto sprite = std::make_shared<Sprite>(
        picture.name, texelWidth, texelHeight,
        [textures = textures_, path = picture.path, width, height] {
            return textures->get(path, width, height, SvgFit::Stretch);
        },
        kReferencePixelsPerUnit * texelsPerArtPixel.y);
    sprite->borderLeft = picture.borderLeft * texelsPerArtPixel.x;
    sprite->borderBottom = picture.borderBottom * texelsPerArtPixel.y;
    sprite->borderRight = picture.borderRight * texelsPerArtPixel.x;
    sprite->borderTop = picture.borderTop * texelsPerArtPixel.y;
    return sprite;
}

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
            Picture picture;
            picture.name = entry.at("name").get<std::string>();
            picture.path = (artDir / entry.at("file").get<std::string>()).string();
            picture.width = entry.at("width").get<float>();
            picture.height = entry.at("height").get<float>();
            if (const auto border = entry.find("border");
                border != entry.end() && border->is_object()) {
                picture.borderLeft = border->value("left", 0.0f);
                picture.borderBottom = border->value("bottom", 0.0f);
                picture.borderRight = border->value("right", 0.0f);
                picture.borderTop = border->value("top", 0.0f);
            }
            const float scale =
                entry.at("folder").get<std::string>() == "ui" ? uiTexelScale : worldTexelScale;
            // Must come before the move below, which empties `picture`.
            picture.sprite = set.makeSprite(picture, {scale, scale});
            set.pictures_.emplace(picture.name, std::move(picture));
        }
        // Needs the finished picture table; names without a picture are skipped.
        for (const nlohmann::json& name : manifest.at("ui_order")) {
            if (SpritePtr sprite = set.find(name.get<std::string>())) {
                set.ui_.push_back(std::move(sprite));
            }
        }
    } catch (const nlohmann::json::exception& problem) {
        set.error_ = manifestPath.string() + " is not a valid art manifest: " + problem.what();
        logError("art: " + set.error_);
        // One bad entry discards everything read before it, so callers never see a half-loaded
        // set.
        set.ui_.clear();
        set.pictures_.clear();
    }
    return set;
}

SpritePtr ArtSet::find(std::string_view name) const {
    const auto it = pictures_.find(name);
    return it != pictures_.end() ? it->second.sprite : nullptr;
}

SpritePtr ArtSet::find(std::string_view name, Vec2 texelsPerArtPixel) const {
    const auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        return nullptr;
    }
    // Written as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(texelsPerArtPixel.x > 0.0f && texelsPerArtPixel.y > 0.0f)) {
        logError("art: '" + it->first + "' cannot be drawn at a scale that is not positive");
        return it->second.sprite;
    }
    // Scales match exactly: 1.5 and 1.501 give two variants.
    const std::tuple<std::string_view, float, float> key{it->first, texelsPerArtPixel.x,
                                                         texelsPerArtPixel.y};
    if (const auto found = variants_.find(key); found != variants_.end()) {
        return found->second;
    }
    SpritePtr variant = makeSprite(it->second, texelsPerArtPixel);
    variants_.emplace(std::make_tuple(it->first, texelsPerArtPixel.x, texelsPerArtPixel.y),
                      variant);
    return variant;
}

}  // namespace leap
