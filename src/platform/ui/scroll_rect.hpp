#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/ui/drag_handler.hpp"

namespace leap {

class RectTransform;

/// A scroll view: dragging inside it, or turning the wheel over it, moves its content
/// rect within the viewport along the enabled axes. The content is clamped so it always
/// covers the viewport; content smaller than the viewport stays at its pivot's side (a
/// top pivot keeps it at the top). The content should be a child of the viewport. No
/// inertia: the content stops when the finger does.
class ScrollRect final : public Component, public DragHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* content) { content_ = content; }
    /// The visible area; the rect on the scroll view's own object when none is set.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool enabled) { horizontal_ = enabled; }
    bool vertical() const { return vertical_; }
    void setVertical(bool enabled) { vertical_ = enabled; }
    /// Canvas units the content moves per wheel notch.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void setScrollSensitivity(float units) { scrollSensitivity_ = units; }

    /// Where the view is over the content: 0 at the bottom (left), 1 at the top (right).
    /// Content no larger than the viewport reads 1 when its top is inside, else 0.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float position);

    void drag(const PointerEvent& event) override;
    /// Wheel turn in notches (y > 0 away from the user, which moves the view up).
    void scroll(Vec2 notches);

private:
    struct Bounds {
        Vec2 min;
        Vec2 max;
    };
    /// The content's and the viewport's extent in the viewport's space.
    bool bounds(Bounds& contentBounds, Bounds& viewBounds) const;
    void moveContent(Vec2 delta);
    void clamp();
    float normalizedPosition(int axis) const;
    void setNormalizedPosition(int axis, float position);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    float scrollSensitivity_ = 60.0f;
};

}  // namespace leap
