#pragma once

#include "platform/engine/component.hpp"

namespace leap {

/// An egg dropped by a bird: knocks the character out of its solid shape on touch and
/// disappears after 4 s.
class eggController final : public Component {
public:
    void onEnable() override;
    void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace leap
