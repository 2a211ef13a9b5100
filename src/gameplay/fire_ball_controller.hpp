#pragma once

#include "platform/engine/component.hpp"

namespace leap {

/// A fireball pushed down and leftwards by a random force: knocks the character out of its
/// solid shape on touch and disappears after 5 s.
class FireBallController final : public Component {
public:
    void start() override;
    void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace leap
