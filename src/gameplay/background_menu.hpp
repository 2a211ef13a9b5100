#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace leap {

struct Material;
class SpriteRenderer;

/// Scrolls its sprite renderer's picture sideways at a steady rate, for the menu backdrop.
class BackgroundMenu final : public Component {
private:
    /// Picture widths per ten game seconds.
    float scrollSpeed = 0.0f;
    float scrollOffset = 0.0f;
    /// The renderer's own material, taken on creation; held with its renderer so a
    /// removed renderer is noticed.
    Material* material = nullptr;
    Ref<SpriteRenderer> materialOwner;

public:
    void setScrollSpeed(float speed) { scrollSpeed = speed; }

    void awake() override;
    void update() override;
};

}  // namespace leap
