#pragma once

#include <span>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/render/draw_command.hpp"

namespace leap {

/// The frame's drawing as a flat list of commands, back to front, in target pixels (origin
/// top-left, y down). Callers convert from world or canvas units. `clear` keeps capacity, so
/// a list reused every frame does not allocate once warm.
class DrawList final {
public:
    void clear();

    void add(const QuadCommand& quad) { commands_.emplace_back(quad); }
    /// A texture (whole, or `source` texels) on a box centred on `centre`, `size` pixels,
    /// turned `degrees` clockwise.
    void addSprite(const Texture& texture, Vec2 centre, Vec2 size, float degrees = 0.0f,
                   Color tint = Color::white(), Rect source = {});
    /// A texture stretched over an axis-aligned rectangle.
    void addImage(const Texture& texture, const Rect& rect, Color tint = Color::white());
    /// A solid axis-aligned rectangle.
    void addRect(const Rect& rect, Color color);
    /// A line of `width` pixels through `points`; fewer than two points draw nothing.
    void addPolyline(std::span<const Vec2> points, float width, Color color);
    void pushClip(const Rect& rect) { commands_.emplace_back(PushClipCommand{rect}); }
    void popClip() { commands_.emplace_back(PopClipCommand{}); }

    std::span<const DrawCommand> commands() const { return commands_; }
    /// The points of a polyline command of this list.
    std::span<const Vec2> points(const PolylineCommand& line) const;

private:
    std::vector<DrawCommand> commands_;
    std::vector<Vec2> points_;
};

}  // namespace leap
