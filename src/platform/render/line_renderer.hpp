#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/render/color.hpp"

namespace leap {

/// Draws a line through world-space points (the trajectory preview). Disable the
/// component to hide the line.
class LineRenderer final : public Component {
public:
    /// Width in world units.
    float width = 0.1f;
    Color color = Color::white();
    int sortingOrder = 0;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Resizes the point list; new points start at the origin.
    void setPositionCount(int count);
    void setPosition(int index, Vec3 position);
    Vec3 getPosition(int index) const;
    const std::vector<Vec3>& positions() const { return positions_; }

private:
    std::vector<Vec3> positions_;
};

}  // namespace leap
