/*
 * Stacks the active children that have a RectTransform in a column inside the padded rect.
 * Setters, enabling and disabling only mark the layout dirty; the children move when
 * layoutChildren runs. It walks the same children twice: first to measure the whole stack, because
 * its alignment depends on the total height, then to place each child and step down.
 */
#include "platform/ui/vertical_layout_group.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace leap {

namespace {

// Calls `visit` with the RectTransform of each active child, in order.
template <class F>
void forEachLaidOutChild(const Transform& parent, F&& visit) {
    for (Transform* child : parent.children()) {
        // activeSelf is the child's own flag, so an inactive parent higher up does not change
        // which children count.
        if (!child->gameObject().activeSelf()) {
            continue;
        }
        if (RectTransform* rect = child->gameObject().getComponent<RectTransform>()) {
            visit(*rect);
        }
    }
}

}  // namespace

void VerticalLayoutGroup::onEnable() {
    transform().markLayoutDirty();
}

void VerticalLayoutGroup::onDisable() {
    transform().markLayoutDirty();
}

void VerticalLayoutGroup::setPadding(RectOffset padding) {
    padding_ = padding;
    transform().markLayoutDirty();
}

void VerticalLayoutGroup::setSpacing(float spacing) {
    spacing_ = spacing;
    transform().markLayoutDirty();
}

void VerticalLayoutGroup::setChildAlignment(TextAnchor alignment) {
    childAlignment_ = alignment;
    transform().markLayoutDirty();
}

void VerticalLayoutGroup::setChildControlWidth(bool control) {
    childControlWidth_ = control;
    transform().markLayoutDirty();
}

void VerticalLayoutGroup::setChildControlHeight(bool control) {
    childControlHeight_ = control;
    transform().markLayoutDirty();
}

RectTransform* VerticalLayoutGroup::ownRect() const {
    return getComponent<RectTransform>();
}

float VerticalLayoutGroup::preferredHeight() const {
    float total = padding_.top + padding_.bottom;
    int count = 0;
    forEachLaidOutChild(transform(), [&](RectTransform& child) {
        total += childControlHeight_ ? 0.0f : child.rect().height;
        ++count;
    });
    // There is one gap fewer than children; the max keeps an empty group at its paddings alone.
    return total + spacing_ * static_cast<float>(std::max(count - 1, 0));
}

void VerticalLayoutGroup::layoutChildren() {
    const RectTransform* own = ownRect();
    if (own == nullptr) {
        return;
    }
    const UiRect box = own->rect();
    const float innerWidth = box.width - padding_.left - padding_.right;
    const float innerHeight = box.height - padding_.top - padding_.bottom;

    int count = 0;
    float childrenHeight = 0.0f;
    forEachLaidOutChild(transform(), [&](RectTransform& child) {
        childrenHeight += child.rect().height;
        ++count;
    });
    // Leaves before the division by count below.
    if (count == 0) {
        return;
    }
    const float gaps = spacing_ * static_cast<float>(count - 1);
    // Gaps larger than the inner height would give a negative share, so it stops at 0.
    const float sharedHeight = std::max((innerHeight - gaps) / static_cast<float>(count), 0.0f);
    const float required =
        (childControlHeight_ ? sharedHeight * static_cast<float>(count) : childrenHeight) + gaps;
    const float alongX = anchorFractionX(childAlignment_);
    const float downY = 1.0f - anchorFractionY(childAlignment_);

    // Distances are measured from the group's top-left corner, y down.
    float top = padding_.top + (innerHeight - required) * downY;
    // In a box 220 high with paddings of 10 and three children of 40 spaced by 10, the stack needs
    // 140 of 200, so a middle alignment starts at 40 and the tops are 40, 90 and 140.
    forEachLaidOutChild(transform(), [&](RectTransform& child) {
        const UiRect childRect = child.rect();
        const float width = childControlWidth_ ? innerWidth : childRect.width;
        const float height = childControlHeight_ ? sharedHeight : childRect.height;
        const float left = padding_.left + (innerWidth - width) * alongX;
        const Vec2 pivot = child.pivot();
        child.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child.setSizeDelta({width, height});
        // This places the pivot relative to the top-left anchor with y up, hence the minus: a
        // pivot y of 0.5, a top of 40 and a height of 40 give -60.
        child.setAnchoredPosition({left + pivot.x * width, -(top + (1.0f - pivot.y) * height)});
        top += height + spacing_;
    });
}

}  // namespace leap
