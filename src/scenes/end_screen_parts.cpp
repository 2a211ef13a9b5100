/*
 * Provides the common base of the pause and end-of-run screens: a shaded root with a centred card,
 * and a lookup that turns pose names into sprites in the same order.
 */
#include "scenes/end_screen_parts.hpp"

#include "platform/engine/world.hpp"
#include "platform/ui/image.hpp"
#include "scenes/art_library.hpp"
#include "scenes/ui_parts.hpp"

namespace leap {

namespace {

constexpr Color kDim{0.04f, 0.03f, 0.12f, 0.6f};
constexpr float kCardWidth = 900.0f;
constexpr float kCardHeight = 1000.0f;
constexpr float kNativeCardHeight = 1400.0f;

}  // namespace

// Callers place content from top and bottom, which are half the card's height either way: 500 and
// -500 normally, 700 and -700 with a native ad.
EndScreen endScreen(World& world, Transform& canvas, std::string_view name, std::string_view card,
                    bool withNativeAd) {
    EndScreen screen;
    GameObject& root = ui_parts::fill(world, std::string(name), canvas);
    ui_parts::blocker(world, "Shade", root.transform(), kDim);
    const float height = withNativeAd ? kNativeCardHeight : kCardHeight;
    Image& panel =
        ui_parts::image(world, "Panel", root.transform(), card, {0.0f, 0.0f}, {kCardWidth, height});
    // Lets the picture stretch to the card's exact size; otherwise the drawn edges could differ
    // from the reported top and bottom.
    panel.setPreserveAspect(false);
    screen.root = &root;
    screen.panel = &panel.transform();
    screen.top = height / 2.0f;
    screen.bottom = -height / 2.0f;
    return screen;
}

std::vector<SpritePtr> posesOf(const ArtLibrary& art,
                               const std::array<std::string_view, kCharacterCount>& names) {
    std::vector<SpritePtr> poses;
    poses.reserve(names.size());
    for (const std::string_view name : names) {
        poses.push_back(art.sprite(name));
    }
    return poses;
}

}  // namespace leap
