/*
 * Records drawing calls as commands for later execution, in the order they were made. Quads stand
 * alone in the command vector, while polylines keep their points in a second, shared vector and
 * refer to them by offset and count. The two vectors are therefore cleared together, and a
 * polyline command only makes sense with the list that recorded it.
 */
#include "platform/render/draw_list.hpp"

#include <cassert>

namespace leap {

void DrawList::clear() {
    commands_.clear();
    points_.clear();
}

void DrawList::addSprite(const Texture& texture, Vec2 centre, Vec2 size, float degrees, Color tint,
                         Rect source) {
    QuadCommand quad;
    quad.texture = &texture;
    quad.source = source;
    quad.transform = Affine::box(centre, size, degrees);
    quad.tint = tint;
    commands_.emplace_back(quad);
}

void DrawList::addImage(const Texture& texture, const Rect& rect, Color tint) {
    QuadCommand quad;
    quad.texture = &texture;
    quad.transform = Affine::fromRect(rect);
    quad.tint = tint;
    commands_.emplace_back(quad);
}

void DrawList::addRect(const Rect& rect, Color color) {
    QuadCommand quad;
    quad.transform = Affine::fromRect(rect);
    quad.tint = color;
    commands_.emplace_back(quad);
}

void DrawList::addPolyline(std::span<const Vec2> points, float width, Color color) {
    if (points.size() < 2) {
        return;
    }
    PolylineCommand line;
    // Taken before the insert below, so it is the offset of this line's own first point: with 5
    // points stored, a new 3-point line gets firstPoint 5 and pointCount 3.
    line.firstPoint = static_cast<std::uint32_t>(points_.size());
    line.pointCount = static_cast<std::uint32_t>(points.size());
    line.width = width;
    line.color = color;
    points_.insert(points_.end(), points.begin(), points.end());
    commands_.emplace_back(line);
}

std::span<const Vec2> DrawList::points(const PolylineCommand& line) const {
    assert(line.firstPoint + line.pointCount <= points_.size());
    return std::span<const Vec2>(points_).subspan(line.firstPoint, line.pointCount);
}

}  // namespace leap
