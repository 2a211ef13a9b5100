#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/sprite.hpp"

namespace leap {

/// The game's pictures, read from an art folder's manifest.json: the interface pictures in
/// their listed order and the world sprites, each by name. Pictures are rasterized when
/// first drawn, at the resolution the window needs, and shared between loads.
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

    /// The picture called `name` (interface first, then world); null when there is none.
    SpritePtr find(std::string_view name) const;
    /// The interface pictures, in the manifest's order.
    const std::vector<SpritePtr>& uiSprites() const { return ui_; }
    std::size_t size() const { return byName_.size(); }

private:
    std::string error_;
    std::vector<SpritePtr> ui_;
    std::unordered_map<std::string, SpritePtr> byName_;
};

}  // namespace leap
