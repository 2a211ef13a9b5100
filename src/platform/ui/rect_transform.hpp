#pragma once

#include <array>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/ui/ui_rect.hpp"

namespace leap {

class Canvas;

/// The two axes of a rectangle.
enum class RectAxis { Horizontal, Vertical };

/// The rectangle of a UI element, placed inside its parent's rectangle. It sits next to the
/// object's Transform: the Transform's local position is the pivot's place in the parent's
/// space (origin at the parent's pivot), and stays in step with the anchored position.
/// Units are canvas units, y up. A parent without a RectTransform counts as an empty rect
/// at its origin.
///
/// The anchors are fractions of the parent's rect (0,0 its bottom-left, 1,1 its top-right);
/// the element's size is the parent size times (anchorMax - anchorMin) plus `sizeDelta`;
/// `anchoredPosition` is the pivot's offset from the anchor point (the anchors' box at the
/// pivot's fractions). Changing anchors, pivot or size keeps the anchored position. Moving
/// the Transform directly (a tween) is taken over as a new anchored position.
class RectTransform final : public Component {
public:
    void onEnable() override;
    void onDisable() override;

    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 anchor);
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 anchor);
    /// Both anchors at once.
    void setAnchors(Vec2 anchorMin, Vec2 anchorMax);
    /// The point the element turns and scales about, as fractions of its own rect.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 size);
    /// Makes the rect `size` long on `axis` with the present anchors.
    void setSizeWithCurrentAnchors(RectAxis axis, float size);

    /// The rect in the element's own space: the pivot is the origin, no rotation or scale.
    UiRect rect() const;
    /// The four corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> worldCorners() const;
    /// The axis-aligned bounds of the corners in canvas space.
    UiRect worldRect() const;
    /// True when the canvas-space point lies inside the (possibly turned) rect.
    bool containsWorldPoint(Vec2 canvasPoint) const;
    /// Maps a canvas-space point into the element's own space (the space of `rect()`).
    Vec2 worldToLocal(Vec2 canvasPoint) const;

    /// The canvas on the root of this element's hierarchy, or null.
    Canvas* canvas() const;
    /// The parent's RectTransform, or null.
    RectTransform* parentRect() const;

    /// Writes the anchored position into the Transform against the parent's present rect,
    /// after taking over a direct move of the Transform. The canvas calls it, parents
    /// first, before layout, hit tests and drawing.
    void syncToParent();

private:
    /// Marks what must be laid out again after the rect's size or anchoring changed: the
    /// element's subtree, and its parent's stack when the parent lays out its children.
    void rectChanged();
    void markParentStack();
    Vec2 anchorReference() const;
    Vec2 parentSize() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100.0f, 100.0f};
    // What syncToParent last wrote, to tell its own writes from direct moves.
    Vec2 written_;
    const Transform* writtenParent_ = nullptr;
    bool placed_ = false;
};

}  // namespace leap
