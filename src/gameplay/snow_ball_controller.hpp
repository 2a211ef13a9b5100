#pragma once

#include "platform/engine/component.hpp"

namespace leap {

/// A snowball thrown leftwards with a random impulse: knocks the character out of its solid
/// shape on touch and disappears after 5 s.
class SnowBallController final : public Component {
public:
    void start() override;
    void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace leap
