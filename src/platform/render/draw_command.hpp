#pragma once

#include <cstdint>
#include <variant>

#include "platform/render/affine.hpp"
#include "platform/render/color.hpp"
#include "platform/render/rect.hpp"
#include "platform/render/texture.hpp"

namespace leap {

/// How much of a quad is shown, measured in the quad's own unit square (before flips).
enum class QuadFill {
    None,        ///< The whole quad.
    Horizontal,  ///< From the left edge, `fillAmount` of the width.
    Radial360,   ///< A sweep about the centre from straight up, clockwise, `fillAmount` turns.
};

/// A textured or solid quad: the unit square mapped onto the target by `transform`.
struct QuadCommand {
    /// Not owned; must outlive the execution of the list. Null draws `tint` as a solid.
    const Texture* texture = nullptr;
    /// Texels of `texture` shown; an empty rect means the whole texture.
    Rect source;
    Affine transform;
    /// Multiplies the texels (or is the colour, without texture), alpha included.
    Color tint = Color::white();
    bool flipX = false;
    bool flipY = false;
    QuadFill fill = QuadFill::None;
    /// 0..1; values outside are clamped.
    float fillAmount = 1.0f;
};

/// A line through a run of points stored in the draw list.
struct PolylineCommand {
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
    /// Full width in target pixels.
    float width = 1.0f;
    Color color = Color::white();
};

/// Restricts later commands to `rect` intersected with the current clip.
struct PushClipCommand {
    Rect rect;
};

/// Restores the clip before the matching push.
struct PopClipCommand {};

using DrawCommand = std::variant<QuadCommand, PolylineCommand, PushClipCommand, PopClipCommand>;

}  // namespace leap
