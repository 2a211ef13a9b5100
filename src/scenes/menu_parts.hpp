#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

class Button;
class GameObject;
class Image;
class NativeAdDisplay;
class Slider;
class Text;
struct NativeAdImages;
class Transform;
class World;

/// Pieces the menu screens share, on top of `ui_parts`. Positions and sizes are canvas
/// units of the 1080x1920 reference canvas, from the centre of the parent unless an anchor
/// is given.
namespace menu_parts {

/// A full-screen menu root named `name` under `canvas` with the full-screen picture
/// `background` ("Background"), which takes every tap so nothing behind it is pressed.
GameObject& menuScreen(World& world, Transform& canvas, std::string_view name,
                       std::string_view background);
/// A full-screen root with a dimmed shade ("Shade") that takes every tap, for popups.
GameObject& popupScreen(World& world, Transform& canvas, std::string_view name);
/// A card picture stretched to `size` (nine-sliced when the art has borders).
Image& panel(World& world, std::string_view name, Transform& parent, std::string_view art,
             Vec2 position, Vec2 size);
/// Gives white words on a button's picture the dark rim the art's own words have, so they
/// read on the light pictures too.
void rimCaption(Text& caption);
/// A button with the picture `art` stretched to `size` and a rimmed white caption ("Label").
Button& textButton(World& world, std::string_view name, Transform& parent, std::string_view art,
                   std::string_view caption, Vec2 position, Vec2 size,
                   std::function<void()> onClick, int fontSize = 48);
/// A bar from 0 to 10 that the player cannot drag: the track `track` with the fill `fill`
/// ("FillArea/Fill") growing from the left.
Slider& loadingSlider(World& world, std::string_view name, Transform& parent,
                      std::string_view track, std::string_view fill, Vec2 position, Vec2 size);
/// Wires the pictures of `panel` that take their art from the interface art into `images`:
/// its "AD" mark, its card and its call-to-action button.
void setAdPanelImages(NativeAdImages& images, NativeAdDisplay& panel);
/// Click sound, then the menus' state `MAINMENU`: the back button of a screen whose own
/// component has no back handler.
std::function<void()> backToMainMenu(World& world);

}  // namespace menu_parts

}  // namespace leap
