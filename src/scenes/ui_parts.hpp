#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/math.hpp"
#include "platform/engine/ref.hpp"
#include "platform/render/color.hpp"
#include "platform/ui/text_anchor.hpp"

namespace leap {

class Button;
class GameObject;
class Image;
class Text;
class Transform;
class World;

/// Small pieces the screens are built from. Positions and sizes are canvas units of the
/// 1080x1920 reference canvas, relative to the anchor point in the parent's rect.
namespace ui_parts {

inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};

/// The dark text colour of the screens and the light one of the HUD.
inline constexpr Color kInk{0.16f, 0.13f, 0.3f, 1.0f};
inline constexpr Color kPaper{1.0f, 1.0f, 1.0f, 1.0f};

/// An element at `position` from `anchor` (also its pivot), `size` big.
GameObject& rect(World& world, std::string_view name, Transform& parent, Vec2 position, Vec2 size,
                 Vec2 anchor = kCentre);
/// An element filling its parent.
GameObject& fill(World& world, std::string_view name, Transform& parent);
/// A picture of the art set; it lets taps through.
Image& image(World& world, std::string_view name, Transform& parent, std::string_view spriteName,
             Vec2 position, Vec2 size, Vec2 anchor = kCentre);
/// A plain colour rect over the whole parent that catches taps, so nothing behind it
/// can be pressed or tapped through.
Image& blocker(World& world, std::string_view name, Transform& parent, Color color);
/// A label.
Text& label(World& world, std::string_view name, Transform& parent, std::string_view text,
            Vec2 position, Vec2 size, int fontSize, Color color = kInk,
            TextAnchor alignment = TextAnchor::MiddleCenter, Vec2 anchor = kCentre);
/// A picture that is a button; `onClick` runs on each click.
Button& button(World& world, std::string_view name, Transform& parent, std::string_view spriteName,
               Vec2 position, Vec2 size, std::function<void()> onClick, Vec2 anchor = kCentre);

/// A click handler that calls `method` on `target` while it lives.
template <class T>
std::function<void()> call(T& target, void (T::*method)()) {
    return [handle = Ref<T>(target), method] {
        if (T* live = handle.get()) {
            (live->*method)();
        }
    };
}

}  // namespace ui_parts

}  // namespace leap
