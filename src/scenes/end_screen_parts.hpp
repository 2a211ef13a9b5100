#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/characters.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/sprite.hpp"

namespace leap {

class ArtLibrary;
class GameObject;
class Transform;
class World;

/// Height of the title band across the top of the pause and end-of-run cards' art, its rim
/// included, in canvas units: what a screen puts on the card goes below it.
inline constexpr float kEndCardTitleBand = 165.0f;

/// What the pause and end screens share: a dimmed full-screen root that takes every tap,
/// and a centred card "Panel".
struct EndScreen {
    GameObject* root = nullptr;
    Transform* panel = nullptr;
    /// The panel's top and bottom edges, in the panel's own units from its centre.
    float top = 0.0f;
    float bottom = 0.0f;
};

/// A screen named `name` under `canvas` with the card picture `card`; a native-ad variant
/// has the taller card.
EndScreen endScreen(World& world, Transform& canvas, std::string_view name, std::string_view card,
                    bool withNativeAd);

/// The sprites of `names` (`kHappyPoseNames` or `kSadPoseNames`), indexed by character number.
std::vector<SpritePtr> posesOf(const ArtLibrary& art,
                               const std::array<std::string_view, kCharacterCount>& names);

}  // namespace leap
