/*
 * Keeps the line's points in a vector whose size is set first; reads and writes by index never
 * grow it, and a bad index only logs a warning.
 */
#include "platform/render/line_renderer.hpp"

#include <algorithm>

#include "platform/engine/log.hpp"

namespace leap {

void LineRenderer::setPositionCount(int count) {
    // A negative count empties the line; shrinking keeps the leading points.
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::setPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        logWarning("render: line point index out of range");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        logWarning("render: line point index out of range");
        return {};
    }
    return positions_[static_cast<std::size_t>(index)];
}

}  // namespace leap
