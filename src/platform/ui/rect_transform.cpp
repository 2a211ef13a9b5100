/*
 * Computes a UI element's rect from its parent's and keeps the Transform's local position in step
 * with the anchored position. Sizes are not cached: `rect` asks the parent, which asks its own
 * parent, up to the root. `written_`, `writtenParent_` and `placed_` record the last placement,
 * and `anchoredPosition` compares the Transform with them to notice direct moves. Setters that
 * change the geometry also mark layout dirty, while `syncToParent` applies a parent's new size and
 * so has to run parents first.
 */
#include "platform/ui/rect_transform.hpp"

#include <algorithm>

#include "platform/engine/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/vertical_layout_group.hpp"

namespace leap {

namespace {

Vec2 mix(Vec2 a, Vec2 b, Vec2 t) {
    return {lerp(a.x, b.x, t.x), lerp(a.y, b.y, t.y)};
}

}  // namespace

void RectTransform::onEnable() {
    transform().markLayoutDirty();
    markParentStack();
}

// The element's own subtree needs no new layout here, but a parent stack has to close the gap it
// leaves.
void RectTransform::onDisable() {
    markParentStack();
}

void RectTransform::rectChanged() {
    transform().markLayoutDirty();
    markParentStack();
}

void RectTransform::markParentStack() {
    Transform* parent = transform().parent();
    // Just the direct parent is checked, because a stack lays out its own children; a stack
    // further up is not marked from here.
    if (parent != nullptr && parent->gameObject().getComponent<VerticalLayoutGroup>() != nullptr) {
        parent->markLayoutDirty();
    }
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    const Transform* root = &transform();
    // Climbs to the root and looks there alone, so a canvas on an object in between is not found.
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    return root->gameObject().getComponent<Canvas>();
}

Vec2 RectTransform::parentSize() const {
    const RectTransform* parent = parentRect();
    return parent != nullptr ? parent->rect().size() : Vec2{};
}

UiRect RectTransform::rect() const {
    const Vec2 parent = parentSize();
    // Stretched anchors make the size follow the parent: with a parent 400 wide, anchors 0 to 1
    // and a size delta of -20, the width is 380, and a pivot of 0.5 puts the left edge at -190.
    const Vec2 size{parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                    parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    if (parent == nullptr) {
        return {};
    }
    const UiRect box = parent->rect();
    // For a parent spanning -200 to 200, anchors 0.25 to 0.75 and pivot 0 give the fraction 0.25,
    // so the reference lies at -100.
    const Vec2 anchor = mix(anchorMin_, anchorMax_, pivot_);
    return {box.x + box.width * anchor.x, box.y + box.height * anchor.y};
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec2 local = transform().localPosition().xy();
    // A position or parent other than the recorded one means the Transform was moved directly, so
    // the offset is derived from where it is now. Otherwise the stored offset holds, even if the
    // parent has been resized since.
    if (!placed_ || local != written_ || transform().parent() != writtenParent_) {
        return local - anchorReference();
    }
    return anchoredPosition_;
}

void RectTransform::syncToParent() {
    // Has to come before the write below, which would overwrite a direct move. With the anchor at
    // the right edge and an offset of -10, a centred parent growing from 200 to 300 wide moves the
    // local x from 90 to 140.
    anchoredPosition_ = anchoredPosition();
    const Vec3 local = transform().localPosition();
    const Vec2 wanted = anchorReference() + anchoredPosition_;
    if (wanted != local.xy()) {
        transform().setLocalPosition({wanted.x, wanted.y, local.z});
    }
    written_ = wanted;
    writtenParent_ = transform().parent();
    placed_ = true;
}

void RectTransform::setAnchorMin(Vec2 anchor) {
    setAnchors(anchor, anchorMax_);
}

void RectTransform::setAnchorMax(Vec2 anchor) {
    setAnchors(anchorMin_, anchor);
}

void RectTransform::setAnchors(Vec2 anchorMin, Vec2 anchorMax) {
    // An element not yet placed goes on even with equal anchors, so that its first placement gets
    // recorded.
    if (placed_ && anchorMin == anchorMin_ && anchorMax == anchorMax_) {
        return;
    }
    // Read while the old anchors still apply; after the change the same local position would give
    // a different offset.
    anchoredPosition_ = anchoredPosition();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    placed_ = false;
    setAnchoredPosition(anchoredPosition_);
    rectChanged();
}

void RectTransform::setPivot(Vec2 pivot) {
    if (placed_ && pivot == pivot_) {
        return;
    }
    anchoredPosition_ = anchoredPosition();
    pivot_ = pivot;
    placed_ = false;
    setAnchoredPosition(anchoredPosition_);
    rectChanged();
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    const Vec3 local = transform().localPosition();
    const Vec2 wanted = anchorReference() + position;
    // An unchanged position is not written again; z is carried over because anchoring concerns x
    // and y alone.
    if (wanted != local.xy()) {
        transform().setLocalPosition({wanted.x, wanted.y, local.z});
    }
    anchoredPosition_ = position;
    written_ = wanted;
    writtenParent_ = transform().parent();
    placed_ = true;
}

void RectTransform::setSizeDelta(Vec2 size) {
    if (size == sizeDelta_) {
        return;
    }
    sizeDelta_ = size;
    rectChanged();
}

void RectTransform::setSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Vec2 parent = parentSize();
    Vec2 delta = sizeDelta_;
    if (axis == RectAxis::Horizontal) {
        // Solves the size formula of `rect` for the delta: a width of 300 in a parent 400 wide
        // with anchors 0 to 1 needs -100. With both anchors at one point the delta is the size
        // itself.
        delta.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    } else {
        delta.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    }
    setSizeDelta(delta);
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
    const UiRect r = rect();
    const Transform& t = transform();
    return {t.transformPoint(Vec2{r.x, r.y}).xy(), t.transformPoint(Vec2{r.x, r.yMax()}).xy(),
            t.transformPoint(Vec2{r.xMax(), r.yMax()}).xy(),
            t.transformPoint(Vec2{r.xMax(), r.y}).xy()};
}

UiRect RectTransform::worldRect() const {
    const std::array<Vec2, 4> corners = worldCorners();
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    for (const Vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Vec2 RectTransform::worldToLocal(Vec2 canvasPoint) const {
    return transform().inverseTransformPoint(canvasPoint).xy();
}

bool RectTransform::containsWorldPoint(Vec2 canvasPoint) const {
    // The point is taken into local space instead of being tested against `worldRect`, whose
    // bounds also cover area outside a turned rect.
    return rect().contains(worldToLocal(canvasPoint));
}

}  // namespace leap
