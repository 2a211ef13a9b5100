#pragma once

#include "platform/physics/collider_2d.hpp"

namespace leap {

/// A circle collider. Under a non-uniform scale the radius follows the larger of the
/// x and y scales.
class CircleCollider2D final : public Collider2D {
public:
    /// Radius in local units before scale; must be positive. 0.5 by default.
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    Outline outline() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace leap
