#pragma once

#include <string_view>

#include "platform/engine/world_system.hpp"
#include "platform/render/art_set.hpp"

namespace leap {

/// The art set of a world, loaded once from the assets folder at the resolution of the
/// window the world is shown in.
class ArtLibrary final : public WorldSystem {
public:
    explicit ArtLibrary(World& world);

    const ArtSet& art() const { return art_; }
    /// True when the art folder was read.
    bool loaded() const { return art_.ok(); }
    /// The named picture; a missing name logs and gives null.
    SpritePtr sprite(std::string_view name) const;

private:
    ArtSet art_;
};

}  // namespace leap
