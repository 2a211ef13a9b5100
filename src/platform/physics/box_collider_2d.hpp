#pragma once

#include "platform/physics/collider_2d.hpp"

namespace leap {

/// A rectangle collider, axis-aligned in its object's space.
class BoxCollider2D final : public Collider2D {
public:
    /// Width and height in local units before scale; both must be positive. (1, 1) by
    /// default.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    Outline outline() const override;

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace leap
