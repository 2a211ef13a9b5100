/*
 * Slides a content rect behind a viewport and keeps its edges from coming inside the view. Drags
 * and wheel notches reach `moveContent` as a delta, while the normalized setters work out a target
 * position; both paths finish in `clamp`. Measurements come from `bounds`, in the viewport's local
 * space. The scroll position is not stored separately: it is read back from where the content
 * lies.
 */
#include "platform/ui/scroll_rect.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace leap {

namespace {

float& axisOf(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float axisOf(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* set = viewport_.get()) {
        return set;
    }
    return getComponent<RectTransform>();
}

// Returns false, with both outputs untouched, when content or viewport is missing; callers then do
// nothing or report 0.
bool ScrollRect::bounds(Bounds& contentBounds, Bounds& viewBounds) const {
    const RectTransform* content = content_.get();
    const RectTransform* view = viewport();
    if (content == nullptr || view == nullptr) {
        return false;
    }
    const UiRect viewRect = view->rect();
    viewBounds = {viewRect.min(), viewRect.max()};
    const std::array<Vec2, 4> corners = content->worldCorners();
    // Starts from a real corner, since starting from zero would wrongly stretch the bounds to the
    // viewport's pivot.
    contentBounds.min = contentBounds.max = view->worldToLocal(corners[0]);
    for (const Vec2& corner : corners) {
        const Vec2 local = view->worldToLocal(corner);
        contentBounds.min = {std::min(contentBounds.min.x, local.x),
                             std::min(contentBounds.min.y, local.y)};
        contentBounds.max = {std::max(contentBounds.max.x, local.x),
                             std::max(contentBounds.max.y, local.y)};
    }
    return true;
}

void ScrollRect::moveContent(Vec2 delta) {
    RectTransform* content = content_.get();
    if (content == nullptr) {
        return;
    }
    // A locked axis loses its share of the delta, so a slanted drag moves the content along the
    // free axis alone.
    if (!horizontal_) {
        delta.x = 0.0f;
    }
    if (!vertical_) {
        delta.y = 0.0f;
    }
    content->setAnchoredPosition(content->anchoredPosition() + delta);
    clamp();
}

void ScrollRect::clamp() {
    Bounds content;
    Bounds view;
    if (!bounds(content, view)) {
        return;
    }
    const Vec2 pivot = content_->pivot();
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal_) || (axis == 1 && !vertical_)) {
            continue;
        }
        float low = axisOf(content.min, axis);
        float high = axisOf(content.max, axis);
        const float viewLow = axisOf(view.min, axis);
        const float viewHigh = axisOf(view.max, axis);
        // Content smaller than the view is treated as view-sized, grown away from its pivot.
        const float excess = (viewHigh - viewLow) - (high - low);
        if (excess > 0.0f) {
            // The pivot decides where short content rests. In a view from -100 to 100, content
            // from 0 to 120 with pivot 1 has an excess of 80 and counts as -80 to 120; the offset
            // of -20 then brings its top to 100. Pivot 0 would rest it at the bottom.
            low -= excess * axisOf(pivot, axis);
            high = low + (viewHigh - viewLow);
        }
        // The span is now at least as long as the view, so a gap can exist at one end only and one
        // correction is enough.
        if (low > viewLow) {
            axisOf(offset, axis) = viewLow - low;
        } else if (high < viewHigh) {
            axisOf(offset, axis) = viewHigh - high;
        }
    }
    if (offset != Vec2{}) {
        content_->setAnchoredPosition(content_->anchoredPosition() + offset);
    }
}

void ScrollRect::drag(const PointerEvent& event) {
    if (isActiveAndEnabled()) {
        moveContent(event.delta);
    }
}

void ScrollRect::scroll(Vec2 notches) {
    if (!isActiveAndEnabled()) {
        return;
    }
    // Canvas y points up, so a positive y notch moves the content down and shows what lies above.
    Vec2 delta{notches.x, -notches.y};
    if (horizontal_ && !vertical_) {
        // Lets an ordinary vertical wheel drive a horizontal-only view: notches (0, 1) become a
        // delta of (-1, 0), moving the content left.
        if (std::abs(delta.x) < std::abs(delta.y)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    moveContent(delta * scrollSensitivity_);
}

float ScrollRect::normalizedPosition(int axis) const {
    Bounds content;
    Bounds view;
    if (!bounds(content, view)) {
        return 0.0f;
    }
    const float contentSize = axisOf(content.max, axis) - axisOf(content.min, axis);
    const float viewSize = axisOf(view.max, axis) - axisOf(view.min, axis);
    // How far the content reaches below or left of the view: 0 at the bottom or left end. With a
    // view from -100 to 100 and content from -200 to 100 it is 100, and 100 / (300 - 200) gives 1,
    // the top.
    const float travel = axisOf(view.min, axis) - axisOf(content.min, axis);
    // Content that fits has no scroll range, so this also keeps the division below from a zero or
    // negative divisor.
    if (contentSize <= viewSize) {
        return travel > 0.0f ? 1.0f : 0.0f;
    }
    return travel / (contentSize - viewSize);
}

void ScrollRect::setNormalizedPosition(int axis, float position) {
    RectTransform* content = content_.get();
    if (content == nullptr) {
        return;
    }
    // Pending layout may still change the content's size, and the target below depends on it.
    if (Canvas* canvas = content->canvas()) {
        canvas->updateLayout();
    }
    Bounds contentBounds;
    Bounds view;
    if (!bounds(contentBounds, view)) {
        return;
    }
    const float contentSize = axisOf(contentBounds.max, axis) - axisOf(contentBounds.min, axis);
    const float viewSize = axisOf(view.max, axis) - axisOf(view.min, axis);
    // Position 0.25 with content 300 and view 200 long puts the content's low edge 25 below the
    // view's. Content that fits gets a range of 0, and `clamp` then settles it by its pivot.
    const float wantedMin =
        axisOf(view.min, axis) - clamp01(position) * std::max(contentSize - viewSize, 0.0f);
    Vec2 delta;
    axisOf(delta, axis) = wantedMin - axisOf(contentBounds.min, axis);
    // Unlike `moveContent`, this also moves an axis with scrolling switched off, and `clamp`
    // leaves that axis as placed.
    content->setAnchoredPosition(content->anchoredPosition() + delta);
    clamp();
}

float ScrollRect::verticalNormalizedPosition() const {
    return normalizedPosition(1);
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
    setNormalizedPosition(1, position);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return normalizedPosition(0);
}

void ScrollRect::setHorizontalNormalizedPosition(float position) {
    setNormalizedPosition(0, position);
}

}  // namespace leap
