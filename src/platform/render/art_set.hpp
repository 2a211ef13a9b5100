#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/sprite.hpp"
#include "platform/render/texture_cache.hpp"

namespace leap {

/// The game's pictures, read from an art folder's manifest.json: the interface pictures in
/// their listed order and the world sprites, each by name. Pictures are rasterized when
/// first drawn, at the resolution the window needs, into textures of this set's own, so
/// the worlds of one process never share a texture. Used on one thread at a time.
class ArtSet final {
public:
    /// Reference units of the interface (and pixels of the world art) per world unit.
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    /// Reads `artDir`/manifest.json. Interface pictures are rasterized at `uiTexelScale`
    /// texels per reference unit, world sprites at `worldTexelScale` texels per art pixel.
    /// A missing or unreadable folder gives an empty set whose `error()` says why.
    static ArtSet load(const std::filesystem::path& artDir, float uiTexelScale = 1.0f,
                       float worldTexelScale = 1.0f);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    /// The picture called `name` at its folder's scale; null when there is none.
    SpritePtr find(std::string_view name) const;
    /// The picture called `name` rasterized at `texelsPerArtPixel` across and down
    /// (stretched when the two differ), for a picture drawn at another size than its
    /// folder's: a backdrop stretched over the view, world art shown on the canvas. Made
    /// once per name and scale and kept with the set; null when there is no such picture.
    SpritePtr find(std::string_view name, Vec2 texelsPerArtPixel) const;
    /// The interface pictures, in the manifest's order.
    const std::vector<SpritePtr>& uiSprites() const { return ui_; }
    std::size_t size() const { return pictures_.size(); }

private:
    /// A manifest entry: its file, size and nine-slice border in art pixels, and the
    /// sprite at its folder's scale.
    struct Picture {
        std::string name;
        std::string path;
        float width = 0.0f;
        float height = 0.0f;
        float borderLeft = 0.0f;
        float borderBottom = 0.0f;
        float borderRight = 0.0f;
        float borderTop = 0.0f;
        SpritePtr sprite;
    };

    SpritePtr makeSprite(const Picture& picture, Vec2 texelsPerArtPixel) const;

    std::string error_;
    // Held by the sprites' loaders too, so a sprite that outlives its set still draws.
    std::shared_ptr<TextureCache> textures_ = std::make_shared<TextureCache>();
    std::vector<SpritePtr> ui_;
    // Both are looked up by views, so finding a sprite makes no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    // Compares as views, whether the key holds its name or only views it.
    struct VariantOrder {
        using is_transparent = void;
        template <class Left, class Right>
        bool operator()(const Left& left, const Right& right) const {
            return std::tuple<std::string_view, float, float>(left) <
                   std::tuple<std::string_view, float, float>(right);
        }
    };
    std::unordered_map<std::string, Picture, NameHash, std::equal_to<>> pictures_;
    mutable std::map<std::tuple<std::string, float, float>, SpritePtr, VariantOrder> variants_;
};

}  // namespace leap
